#pragma once

#include "NamedOutput.h"

namespace zimbrel {

// The report archive: the run's pages as they were laid out, enough to show,
// print or convert them again without the register. ArchiveReader reads it.
class ArchiveOutput : public NamedOutput {
public:
    using NamedOutput::NamedOutput;

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;
};

} // namespace zimbrel
