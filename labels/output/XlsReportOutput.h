#pragma once

#include "NamedOutput.h"
#include "labels/definition/PrintSettings.h"

namespace zimbrel {

// The pages as they are laid out, in an Excel 97-2003 workbook: the cells,
// sizes, fonts and page setup of the Xlsx report (XlsxReportOutput), on
// further sheets where a sheet's rows or page breaks run out, each sheet
// beginning with a page.
class XlsReportOutput : public NamedOutput {
public:
    XlsReportOutput(FormatName format, XlsSettings settings);

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;

private:
    XlsSettings m_settings;
};

} // namespace zimbrel
