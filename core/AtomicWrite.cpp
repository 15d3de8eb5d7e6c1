/*
 * Writes a whole byte buffer in one pass through AtomicFile's open, write and commit sequence, and
 * clears the temporary files that killed writes left beside a target. The cleanup matches the
 * ".name." prefix plus six characters that AtomicFile's temporary names have, and removes only
 * those whose six characters are all letters or digits.
 */
#include "AtomicWrite.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// The characters mkostemp puts in place of XXXXXX.
bool isTemporaryNameCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

} // namespace

QString writeFileAtomically(const QString& path, QByteArrayView bytes) {
    AtomicFile file(path);
    const QString reason = file.open();
    if (!reason.isEmpty())
        return reason;
    // The result of write is not checked here: the device keeps the first failure, and commit()
    // reports it when it flushes.
    file.device().write(bytes.data(), bytes.size());
    return file.commit();
}

void removeLeftoverTemporaries(const QString& path) {
    const QFileInfo info(path);
    // For "Dados.xml" the prefix is ".Dados.xml.", which matches ".Dados.xml.aB3xY9". QDir::Hidden
    // is needed because such names start with a dot.
    const QString prefix = u'.' + info.fileName() + u'.';
    const QDir folder = info.absoluteDir();
    for (const QString& name : folder.entryList({prefix + u"??????"_s},
                                                QDir::Files | QDir::Hidden | QDir::CaseSensitive)) {
        const QStringView suffix = QStringView(name).sliced(prefix.size());
        if (std::all_of(suffix.begin(), suffix.end(), isTemporaryNameCharacter))
            QFile::remove(folder.filePath(name));
    }
}

} // namespace zimbrel
