#pragma once

#include "NamedOutput.h"

namespace zimbrel {

// The pages as plain text that keeps their arrangement: each page a grid of
// characters 1/18 inch wide and lines 1/6 inch high (149 x 70 on A4, and a
// full 50-character name fits its box), pages apart by a form feed. UTF-8.
class ReportTextOutput : public NamedOutput {
public:
    using NamedOutput::NamedOutput;

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;
};

} // namespace zimbrel
