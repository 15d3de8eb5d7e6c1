// The template loader on raw bytes (form detection, encodings, text reader),
// and the text reader on the bytes as UTF-8, whose tree must read back equal
// from its binary form.

#include "labels/template/TemplateBinaryReader.h"
#include "labels/template/TemplateBinaryWriter.h"
#include "labels/template/TemplateError.h"
#include "labels/template/TemplateFile.h"
#include "labels/template/TemplateTextReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(data, qsizetype(size));
    try {
        zimbrel::readTemplateFile(bytes);
    } catch (const zimbrel::TemplateError&) {
    }
    zimbrel::TemplateObject tree;
    try {
        tree = zimbrel::readTemplateText(QString::fromUtf8(bytes));
    } catch (const zimbrel::TemplateError&) {
        return 0;
    }
    const QByteArray binary = zimbrel::writeTemplateBinary(tree);
    if (!(zimbrel::readTemplateBinary(binary) == tree))
        __builtin_trap();
    return 0;
}
