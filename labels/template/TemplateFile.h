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

// The label template file: its definition is found in the file's bytes
// (text or binary, at byte 0 or at a declared offset) and its component tree
// read. Every failure is a TemplateError carrying the text the user sees.

// The detection order: text then binary at byte 0; else a 32-bit
// little-endian offset N >= 1 with text, else binary, at N.
std::optional<TemplateLocation> locateTemplateDefinition(QByteArrayView bytes);
// The component tree of a template file's bytes.
TemplateObject readTemplateFile(QByteArrayView bytes);
// The component tree of the file at `path`.
TemplateObject loadTemplateFile(const QString& path);

} // namespace zimbrel
