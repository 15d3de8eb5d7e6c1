// The binary template reader on "TPF0" and the fuzzer's bytes; a tree it
// reads must write back to a stream that reads to the same tree.

#include "labels/template/TemplateBinaryReader.h"
#include "labels/template/TemplateBinaryWriter.h"
#include "labels/template/TemplateError.h"

#include <cstddef>
#include <cstdint>

using namespace Qt::Literals::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray stream =
        "TPF0" + QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
    zimbrel::TemplateObject tree;
    try {
        tree = zimbrel::readTemplateBinary(stream);
    } catch (const zimbrel::TemplateError&) {
        return 0;
    }
    QByteArray written;
    try {
        written = zimbrel::writeTemplateBinary(tree);
    } catch (const zimbrel::TemplateError& error) {
        // Undecodable name bytes read as replacement characters, which may
        // no longer fit a short string.
        if (!error.message().startsWith(u"Nome longo demais"_s))
            __builtin_trap();
        return 0;
    }
    const zimbrel::TemplateObject back = zimbrel::readTemplateBinary(written);
    if (!(back == tree) || zimbrel::writeTemplateBinary(back) != written)
        __builtin_trap();
    return 0;
}
