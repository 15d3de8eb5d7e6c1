#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace zimbrel {

// A compound file, the container of Word 97 and Excel 97 documents: named
// streams in the root storage, laid out once all are known (version 3,
// sectors of 512 bytes, streams under 4,096 bytes in the mini stream).
// Names have at most 31 UTF-16 units and are unique in the file.
class CompoundFile {
public:
    // The file's first stream, of at least 4,096 bytes, whose bytes the
    // caller puts between the two parts of the file itself: a stream too
    // long to hold in memory. At most one, added before the others.
    void addOuterStream(const QString& name, qint64 size);
    void addStream(const QString& name, QByteArray bytes);

    // The file's bytes before the outer stream's and after them.
    struct Parts {
        QByteArray before;
        QByteArray after;
    };
    Parts parts() const;
    // The whole file, when it has no outer stream.
    QByteArray bytes() const;

private:
    struct Stream {
        QString name;
        QByteArray bytes;
        qint64 size = 0;
    };
    std::vector<Stream> m_streams;
    bool m_outer = false;
};

} // namespace zimbrel
