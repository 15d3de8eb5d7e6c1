#pragma once

#include "NamedOutput.h"

namespace zimbrel {

// Pages as one web page that prints as they do: each page a box of the
// paper's size, each item set at its own box in millimetres, the pictures
// carried in the file once each.
class HtmlOutput : public NamedOutput {
public:
    using NamedOutput::NamedOutput;

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;
};

} // namespace zimbrel
