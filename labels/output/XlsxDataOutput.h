#pragma once

#include "NamedOutput.h"
#include "labels/definition/PrintSettings.h"

namespace zimbrel {

// The labels' values as a workbook: a header row with the data fields'
// names, then one row per label, every value as text (an age stays "7", a
// size "08"), on the one sheet the settings name.
class XlsxDataOutput : public NamedOutput {
public:
    XlsxDataOutput(FormatName format, XlsSettings settings);

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;

private:
    XlsSettings m_settings;
};

} // namespace zimbrel
