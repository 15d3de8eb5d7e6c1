/*
 * Generates the benchmark children: childName builds each name from rotating word lists,
 * childrenPacket declares a string field for each child field and appends one record per child,
 * and childrenFile and childrenCsv each serialize that one packet, so the XML and CSV hold the
 * same children.
 */
#include "ChildrenFile.h"

#include "register/ChildRecord.h"
#include "register/DataPacket.h"
#include "register/XmlPacket.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// Wraps the index with modulo so any count can cycle through a short list; the index must not be
// negative and the list not empty.
QString pick(const QStringList& values, int i) {
    return values[i % values.size()];
}

} // namespace

QString childName(int index) {
    static const QStringList first{u"ANA"_s,   u"JOÃO"_s,    u"MARIA"_s,   u"PEDRO"_s,
                                   u"LUCAS"_s, u"JÚLIA"_s,   u"CAUÃ"_s,    u"BEATRIZ"_s,
                                   u"JOSÉ"_s,  u"LETÍCIA"_s, u"GABRIEL"_s, u"CONCEIÇÃO"_s};
    static const QStringList last{u"DA SILVA SANTOS"_s,  u"DE SOUZA LIMA"_s,    u"DA CONCEIÇÃO"_s,
                                  u"OLIVEIRA PEREIRA"_s, u"GONÇALVES ARAÚJO"_s, u"RIBEIRO"_s};
    // For index 13: first[13 % 12] is "JOÃO", last[(13 / 12) % 6] is "DE SOUZA LIMA", giving "JOÃO
    // DE SOUZA LIMA 13".
    return u"%1 %2 %3"_s.arg(pick(first, index), pick(last, index / 12)).arg(index);
}

zimbrel::DataPacket childrenPacket(int childCount) {
    const QStringList churches{u"IGREJA BATISTA CENTRAL"_s, u"COMUNIDADE SÃO JOSÉ"_s,
                               u"PARÓQUIA NOSSA SENHORA APARECIDA"_s, u"ASSEMBLEIA DE DEUS"_s};
    const QStringList years{u"Escolinha"_s, u"Pré Escola"_s, u"1º Ano"_s, u"2º Ano"_s,
                            u"3º Ano"_s,    u"4º Ano"_s,     u"5º Ano"_s, u"6º Ano"_s,
                            u"7º Ano"_s,    u"8º Ano"_s,     u"9º Ano"_s};
    zimbrel::DataPacket packet;
    for (const zimbrel::FieldDef& field : zimbrel::childFields())
        packet.fields.append({field.name, u"string"_s, field.width});
    for (int i = 0; i < childCount; ++i) {
        // The values must follow the order of the fields appended above. The church changes every
        // seven children and the school year every three, and even indices are "Feminino".
        packet.appendRecord({childName(i), QString::number(3 + i % 12), pick(churches, i / 7),
                             QString::number(20 + i % 20), QString::number(2 + 2 * (i % 8)),
                             QString::number(2 + 2 * (i % 7)), pick(years, i / 3),
                             i % 2 ? u"Masculino"_s : u"Feminino"_s});
    }
    return packet;
}

QByteArray childrenFile(int childCount) {
    return zimbrel::writeXmlPacket(childrenPacket(childCount));
}

QByteArray childrenCsv(int childCount) {
    const zimbrel::DataPacket packet = childrenPacket(childCount);
    QStringList names;
    for (const zimbrel::PacketField& field : packet.fields)
        names.append(field.name);
    QByteArray csv = names.join(u',').toUtf8() + '\n';
    for (qsizetype i = 0; i < packet.recordCount(); ++i)
        csv += packet.record(i).join(u',').toUtf8() + '\n';
    return csv;
}
