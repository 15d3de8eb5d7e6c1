// zimbrel-template-binary TEXT BINARY [OFFSET]: writes the binary form of a
// text template, optionally after an OFFSET-byte prefix that declares where
// the definition starts, as a template file may.

#include "TemplateBinaryWriter.h"
#include "TemplateError.h"
#include "TemplateFile.h"

#include <QFile>
#include <QtEndian>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fputs("usage: zimbrel-template-binary TEXT BINARY [OFFSET]\n", stderr);
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    const qint32 offset = argc == 4 ? qint32(std::atoi(argv[3])) : 0;
    if (argc == 4 && offset < 4) {
        std::fputs("OFFSET must be at least 4\n", stderr);
        return 2;
    }
    try {
        QByteArray bytes = zimbrel::writeTemplateBinary(zimbrel::loadTemplateFile(input));
        if (offset > 0) {
            QByteArray prefix(offset, '\0');
            qToLittleEndian(offset, prefix.data());
            bytes.prepend(prefix);
        }
        QFile file(output);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() ||
            !file.flush()) {
            std::fprintf(stderr, "%s\n", qPrintable(file.errorString()));
            return 1;
        }
    } catch (const zimbrel::TemplateError& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
