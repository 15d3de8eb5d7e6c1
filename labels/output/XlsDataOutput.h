#pragma once

#include "NamedOutput.h"
#include "labels/definition/PrintSettings.h"

namespace zimbrel {

// The labels' values as an Excel 97-2003 workbook: what the Xlsx data file
// holds (a header row with the data fields' names, then one row per label,
// every value as text), continued on further sheets, each with the header,
// where a sheet's 65,536 rows run out.
class XlsDataOutput : public NamedOutput {
public:
    XlsDataOutput(FormatName format, XlsSettings settings);

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;

private:
    XlsSettings m_settings;
};

} // namespace zimbrel
