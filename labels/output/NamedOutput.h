#pragma once

#include "PageOutput.h"

namespace zimbrel {

// A file format's row in the print dialog's list.
struct FormatName {
    QString name;
    QString listText;
    QString extension;
};

class NamedOutput : public PageOutput {
public:
    explicit NamedOutput(FormatName format)
        : m_format(std::move(format)) {}

    QString formatName() const override { return m_format.name; }
    QString listText() const override { return m_format.listText; }
    QString defaultExtension() const override { return m_format.extension; }

private:
    FormatName m_format;
};

} // namespace zimbrel
