#include "RowAttributeNames.h"

#include "FieldNameSet.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

namespace {

// The characters that may begin an XML name, without the colon, which would
// make the name a namespace prefix.
bool isNameStart(char32_t c) {
    return (c >= u'A' && c <= u'Z') || c == u'_' || (c >= u'a' && c <= u'z') ||
           (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) ||
           (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
           (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameCharacter(char32_t c) {
    return isNameStart(c) || c == u'-' || c == u'.' || (c >= u'0' && c <= u'9') || c == 0xB7 ||
           (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// The name with every character an attribute name cannot hold as _xHHHH_;
// the name itself when it has none. Names beginning with "xml" are reserved,
// so their first letter is encoded too.
QString encodedName(const QString& name) {
    if (name.isEmpty())
        return u"_"_s;
    QString encoded;
    const bool reserved = name.startsWith(u"xml"_s, Qt::CaseInsensitive);
    qsizetype i = 0;
    for (const char32_t c : name.toUcs4()) {
        const bool keep = i == 0 ? isNameStart(c) && !reserved : isNameCharacter(c);
        if (keep)
            encoded.append(QStringView(QChar::fromUcs4(c)));
        else
            encoded.append(u"_x%1_"_s.arg(
                QString::number(uint(c), 16).toUpper().rightJustified(c > 0xFFFF ? 8 : 4, u'0')));
        ++i;
    }
    return encoded;
}

} // namespace

QStringList rowAttributeNames(const QList<PacketField>& fields) {
    QStringList names;
    names.reserve(fields.size());
    FieldNameSet taken;
    taken.reserve(fields.size());
    for (const PacketField& field : fields) {
        names.append(encodedName(field.name));
        if (names.last() == field.name)
            taken.insert(field.name);
    }
    for (qsizetype f = 0; f < fields.size(); ++f) {
        if (names[f] == fields[f].name)
            continue;
        const QString encoded = names[f];
        for (int n = 2; !taken.insert(names[f]); ++n)
            names[f] = u"%1_%2"_s.arg(encoded).arg(n);
    }
    return names;
}

} // namespace zimbrel
