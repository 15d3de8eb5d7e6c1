#pragma once

#include "core/DataFolder.h"

#include <QHash>
#include <QString>

namespace zimbrel {

class Register;
struct DataPacket;

// The register's data file: read whole when the register opens, written back
// whole when it closes and the data changed or the file is missing. A name
// ending in ".xml" (any case) is written in XML form, any other in binary; a
// file is read in whichever form its content is.
class DataFile {
public:
    explicit DataFile(QString path = dataFilePath());

    const QString& path() const { return m_path; }

    // Opens the register from the file, or from the built-in empty packet
    // when there is no file or it is empty. The eight child fields are bound
    // by name in any order; further fields are kept and written back. A field
    // that declares no width, or holds a value longer than its width, gets the
    // width of its longest value, so that nothing stored is cut. Raises
    // DatabaseError: "Cannot open file ...", a damaged packet, "Field '...'
    // not found", "Type mismatch for field ...".
    void open(Register& data);

    // Cancels an edit or insert in progress, writes the file when needed and
    // closes the register. When the file cannot be written, the previous file
    // stays whole, the register is written to a rescue copy (documents
    // folder, else home, else the temporary folder) and DatabaseError says
    // "Cannot create file ..." and where the rescue copy went.
    void close(Register& data);

private:
    void write(const DataPacket& packet) const;

    QString m_path;
    // The type each field had in the file, for fields other than text.
    QHash<QString, QString> m_types;
};

} // namespace zimbrel
