#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace zimbrel {

// A compound file, the container of Word 97 and Excel 97 documents: named
// streams in the root storage, laid out once all are known (version 3,
// sectors of 512 bytes, streams under 4,096 bytes in the mini stream).
class CompoundFile {
public:
    // A name of at most 31 UTF-16 units, unique in the file.
    void addStream(const QString& name, QByteArray bytes);

    QByteArray bytes() const;

private:
    struct Stream {
        QString name;
        QByteArray bytes;
    };
    std::vector<Stream> m_streams;
};

} // namespace zimbrel
