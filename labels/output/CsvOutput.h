#pragma once

#include "NamedOutput.h"

namespace zimbrel {

// The labels' values as comma-separated values (RFC 4180): a header row with
// the data fields' names, then one row per label, CRLF at every row's end. The
// text is UTF-8 with a byte order mark, without which spreadsheets read it in
// the system's code page and garble the Portuguese letters.
class CsvOutput : public NamedOutput {
public:
    using NamedOutput::NamedOutput;

    QString write(PageStream& pages, const QString& path,
                  const OutputProgress& progress) const override;
};

} // namespace zimbrel
