#pragma once

#include "TemplateObject.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zimbrel {

// Where a template file's definition starts and in which form.
struct TemplateLocation {
    enum class Form { Text, Utf16Text, Binary };

    Form form = Form::Text;
    qsizetype start = 0;

    friend bool operator==(const TemplateLocation&, const TemplateLocation&) = default;
};

// The label template file: finds the definition in the file's bytes (text or
// binary, at byte 0 or at a declared offset) and reads its component tree.
// Every failure is a TemplateError carrying the text the user sees.
class TemplateFile {
public:
    // The detection order: text then binary at byte 0; else a 32-bit
    // little-endian offset N >= 1 with text, else binary, at N.
    static std::optional<TemplateLocation> locate(QByteArrayView bytes);
    static TemplateObject read(QByteArrayView bytes);
    static TemplateObject load(const QString& path);
};

} // namespace zimbrel
