/*
 * Moves the register between the data file and memory. open reads the file whole, or the built-in
 * empty packet, and binds the eight child fields by name, then any further fields. It widens
 * widths to the longest value and moves the columns into the Register. close rebuilds a packet
 * from the register's columns, using the non-text types that open remembered in m_types. write
 * replaces the resolved target atomically, choosing binary or XML by the name's suffix. When that
 * fails, it writes an XML rescue copy and raises DatabaseError.
 */
#include "DataFile.h"

#include "BinaryPacket.h"
#include "ChildRecord.h"
#include "DataPacket.h"
#include "DatabaseError.h"
#include "Register.h"
#include "XmlPacket.h"
#include "core/AtomicWrite.h"
#include "core/FieldText.h"
#include "core/ResolvedPath.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

const QString textType = u"string"_s;

// Starting from the given width, this raises it to the longest value's character count. Only
// values longer in UTF-16 units than the current width are counted. For example, width 0 with
// values "Ana" and "" gives 3.
int widestValue(const TextColumn& values, int width) {
    for (qsizetype row = 0; row < values.size(); ++row) {
        // A value no longer in UTF-16 units cannot have more characters.
        if (values.at(row).size() > width)
            width = std::max(width, characterCount(values.value(row)));
    }
    return width;
}

// Names match without regard to case, and the first match wins.
qsizetype indexOfField(const DataPacket& packet, const QString& name) {
    for (qsizetype i = 0; i < packet.fields.size(); ++i) {
        if (packet.fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    const auto cannotOpen = [&file] {
        return DatabaseError(u"Cannot open file \"%1\". %2"_s.arg(
            QDir::toNativeSeparators(QFileInfo(file.fileName()).absoluteFilePath()),
            file.errorString()));
    };
    if (!file.open(QIODevice::ReadOnly))
        throw cannotOpen();
    QByteArray content = file.readAll();
    // A read error after a successful open is reported the same way as a failed open.
    if (file.error() != QFileDevice::NoError)
        throw cannotOpen();
    return content;
}

// A free name in the folder for a rescue copy of the data file.
QString rescuePath(const QString& folder, const QString& dataPath) {
    // The name is built from the data file's base name and the local time to the second. When that
    // name is taken, "-2", "-3" and so on are added before ".xml".
    const QString stem =
        u"%1/%2-resgate-%3"_s.arg(folder, QFileInfo(dataPath).completeBaseName(),
                                  QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s));
    QString path = stem + u".xml"_s;
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = u"%1-%2.xml"_s.arg(stem).arg(n);
    return path;
}

// Writes the packet where the user will find it, in XML, which holds
// whatever either form holds; returns the sentence that tells where it went,
// or why it could not be written.
QString writeRescueCopy(const DataPacket& packet, const QString& dataPath) {
    // XML is used because it holds every field type, while the binary form holds text only.
    const QByteArray bytes = writeXmlPacket(packet);
    QString reason;
    for (const QString& folder :
         {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath(),
          QDir::tempPath()}) {
        // A location Qt cannot determine comes back empty and is skipped.
        if (folder.isEmpty())
            continue;
        const QString path = rescuePath(folder, dataPath);
        // Only the reason from the last folder tried is reported when all of them fail.
        reason = writeFileAtomically(path, bytes);
        if (reason.isEmpty())
            return u"The register was saved to \"%1\" instead."_s.arg(
                QDir::toNativeSeparators(path));
    }
    return u"No rescue copy could be written either: %1"_s.arg(reason);
}

} // namespace

DataFile::DataFile(QString path)
    : m_path(std::move(path)) {}

void DataFile::open(Register& data) {
    QByteArray content;
    // An empty path, a missing file and an empty file all lead to the built-in packet. sliced(4)
    // drops its length prefix.
    if (!m_path.isEmpty() && QFileInfo(m_path).isFile())
        content = readWhole(m_path);
    DataPacket packet = content.isEmpty()
                            ? readBinaryPacket(QByteArrayView(builtInEmptyPacket()).sliced(4))
                            : readPacket(content);
    // The file's bytes are released before the columns are built.
    content = QByteArray();

    // Which of the packet's fields each register field takes its values
    // from: the eight child fields first, in their own order, then the rest.
    FieldList fields;
    QList<qsizetype> sources;
    // This marks the packet fields that a child field has taken, so that the loop over further
    // fields skips them.
    QList<bool> bound(packet.fields.size());
    m_types.clear();
    for (const FieldDef& child : childFields()) {
        const qsizetype source = indexOfField(packet, child.name);
        if (source < 0)
            throw DatabaseError(u"Field '%1' not found"_s.arg(child.name));
        const PacketField& field = packet.fields[source];
        if (field.type != textType)
            throw DatabaseError(u"Type mismatch for field '%1', expecting: %2 actual: %3"_s.arg(
                child.name, fieldTypeName(textType), fieldTypeName(field.type)));
        // A width the packet declares wins; otherwise the child field's built-in width is used.
        fields.append({child.name, field.width >= 0 ? field.width : child.width});
        sources.append(source);
        bound[source] = true;
    }
    for (qsizetype source = 0; source < packet.fields.size(); ++source) {
        if (bound[source])
            continue;
        const PacketField& field = packet.fields[source];
        // A further field without a declared width starts at 0, and widestValue widens it.
        fields.append({field.name, std::max(field.width, 0)});
        sources.append(source);
        // Only types other than text are remembered. Text fields are written back as text with
        // their width.
        if (field.type != textType)
            m_types.insert(field.name, field.type);
    }
    QList<TextColumn> columns;
    columns.reserve(fields.size());
    for (qsizetype f = 0; f < fields.size(); ++f) {
        // The width must be read from the column before the next line moves it out of the packet.
        fields[f].width = widestValue(packet.columns[sources[f]], fields[f].width);
        columns.append(std::move(packet.columns[sources[f]]));
    }
    data.openColumns(std::move(fields), std::move(columns));
}

void DataFile::close(Register& data) {
    if (!data.isActive())
        return;
    // Cancelling first keeps a pending edit out of both the change check and the columns written.
    data.cancel();
    // Nothing is written without a path. An unchanged register is not rewritten while its file
    // exists, but a missing file is written even when nothing changed.
    if (m_path.isEmpty() || (!data.isChanged() && QFileInfo(m_path).isFile())) {
        data.close();
        return;
    }
    DataPacket packet;
    for (const FieldDef& field : data.fields()) {
        const QString type = m_types.value(field.name, textType);
        // Non-text fields are written with width -1, which means no declared width.
        packet.fields.append({field.name, type, type == textType ? field.width : -1});
    }
    for (qsizetype f = 0; f < data.fields().size(); ++f)
        packet.columns.append(data.column(int(f)));
    // The register is closed before writing, so it ends closed even when write raises.
    data.close();
    write(packet);
}

void DataFile::write(const DataPacket& packet) const {
    // The file replaced is the one that was read, wherever links lead, and
    // the links stay.
    const QFileInfo info(m_path);
    // The target has links resolved, so the real file is replaced and the links stay. The form is
    // still chosen by the suffix of the name the user gave.
    const QString target = resolvedFilePath(m_path);
    QString reason;
    try {
        const QByteArray bytes = info.suffix().compare(u"xml"_s, Qt::CaseInsensitive) == 0
                                     ? writeXmlPacket(packet)
                                     : writeBinaryPacket(packet);
        reason = writeFileAtomically(target, bytes);
    } catch (const DatabaseError& error) {
        reason = error.message();
    }
    if (reason.isEmpty())
        return;
    throw DatabaseError(u"Cannot create file \"%1\". %2\n%3"_s.arg(
        QDir::toNativeSeparators(info.absoluteFilePath()), reason,
        writeRescueCopy(packet, m_path)));
}

} // namespace zimbrel
