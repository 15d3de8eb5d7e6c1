#pragma once

#include "NamedOutput.h"

namespace zimbrel {

// Pages as a word processor's document: one page per page, each item a
// frame fixed at its box on the page, the pictures as PNG.
class RtfOutput : public NamedOutput {
public:
    using NamedOutput::NamedOutput;

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;
};

} // namespace zimbrel
