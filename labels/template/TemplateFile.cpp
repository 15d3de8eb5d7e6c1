/*
 * Finds where a template definition starts in a file's bytes, works out whether it is text, UTF-16
 * text or binary, decodes it and passes it to the matching reader. loadTemplateFile reads the
 * whole file and hands the bytes to readTemplateFile, which relies on locateTemplateDefinition for
 * the start and form. Each failure along the way becomes a TemplateError.
 */
#include "TemplateFile.h"

#include "TemplateBinaryReader.h"
#include "TemplateError.h"
#include "TemplateStreamCodes.h"
#include "TemplateTextReader.h"
#include "core/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

constexpr QByteArrayView utf8Mark("\xEF\xBB\xBF");
constexpr QByteArrayView textWord("object");
constexpr QByteArrayView utf16Word("o\0b\0j\0e\0c\0t\0", 12);

TemplateError invalidFormat() {
    return TemplateError(u"Formato de matriz inválido"_s);
}

// Text is recognised only by the word object at this position, with an optional UTF-8 mark before
// it; UTF-16 is recognised as little-endian by the zero byte after each letter.
std::optional<TemplateLocation::Form> textAt(QByteArrayView bytes, qsizetype at) {
    const QByteArrayView rest = bytes.sliced(at);
    if (rest.startsWith(textWord) ||
        (rest.startsWith(utf8Mark) && rest.sliced(utf8Mark.size()).startsWith(textWord)))
        return TemplateLocation::Form::Text;
    if (rest.startsWith(utf16Word))
        return TemplateLocation::Form::Utf16Text;
    return std::nullopt;
}

std::optional<TemplateLocation> formAt(QByteArrayView bytes, qsizetype at) {
    // Text is tried before the binary signature.
    if (const auto text = textAt(bytes, at))
        return TemplateLocation{*text, at};
    if (bytes.sliced(at).startsWith(QByteArrayView(streamSignature)))
        return TemplateLocation{TemplateLocation::Form::Binary, at};
    return std::nullopt;
}

// UTF-8 when the bytes are valid UTF-8, else the single-byte code page.
QString decodeText(QByteArrayView bytes) {
    // The mark is dropped first; if any sequence after it is invalid UTF-8, the same bytes are
    // decoded again as Windows-1252.
    if (bytes.startsWith(utf8Mark))
        bytes = bytes.sliced(utf8Mark.size());
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return fromWindows1252(bytes);
    return text;
}

QString decodeUtf16(QByteArrayView bytes) {
    // An odd byte count cannot be made of whole UTF-16 code units.
    if (bytes.size() % 2 != 0)
        throw invalidFormat();
    QStringDecoder utf16(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
    return utf16(bytes);
}

} // namespace

std::optional<TemplateLocation> locateTemplateDefinition(QByteArrayView bytes) {
    if (const auto atStart = formAt(bytes, 0))
        return atStart;
    if (bytes.size() < 4)
        return std::nullopt;
    // The first four bytes are read as a little-endian offset: 10 00 00 00 moves the search to
    // byte 16, which must lie inside the bytes. Byte 0 was already tried, so offset 0 is refused.
    const qint32 offset = qFromLittleEndian<qint32>(bytes.data());
    if (offset < 1 || offset >= bytes.size())
        return std::nullopt;
    return formAt(bytes, offset);
}

TemplateObject readTemplateFile(QByteArrayView bytes) {
    const std::optional<TemplateLocation> location = locateTemplateDefinition(bytes);
    if (!location)
        throw invalidFormat();
    // Everything from the start onward is passed on; the readers find where the definition ends.
    const QByteArrayView definition = bytes.sliced(location->start);
    switch (location->form) {
    case TemplateLocation::Form::Text:
        return readTemplateText(decodeText(definition));
    case TemplateLocation::Form::Utf16Text:
        return readTemplateText(decodeUtf16(definition));
    case TemplateLocation::Form::Binary:
        break;
    }
    return readTemplateBinary(definition);
}

TemplateObject loadTemplateFile(const QString& path) {
    // A missing path or a directory is reported before any open, with its own message.
    const QFileInfo info(path);
    if (!info.isFile())
        throw TemplateError(u"Arquivo não encontrado: "_s + path);
    QFile file(path);
    const auto cannotOpen = [&] {
        return TemplateError(u"Cannot open file \"%1\". %2"_s.arg(
            QDir::toNativeSeparators(info.absoluteFilePath()), file.errorString()));
    };
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen();
    const QByteArray bytes = file.readAll();
    // A read error after a successful open gives the same message as a failed open.
    if (file.error() != QFileDevice::NoError)
        throw cannotOpen();
    return readTemplateFile(bytes);
}

} // namespace zimbrel
