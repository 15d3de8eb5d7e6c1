#pragma once

#include "NamedOutput.h"
#include "labels/definition/PrintSettings.h"

namespace zimbrel {

// The pages as they are laid out, on one sheet: every line of text in a cell
// of a grid cut where the items begin (SheetGrid), in its font, the pictures
// over their cells at their size, a page break before each page, and paper,
// margins and scale set so that a page prints where the labels are.
class XlsxReportOutput : public NamedOutput {
public:
    XlsxReportOutput(FormatName format, XlsSettings settings);

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;

private:
    XlsSettings m_settings;
};

} // namespace zimbrel
