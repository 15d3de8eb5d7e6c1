/*
 * Builds the list of the eight child fields, each with its width, once on first call and keeps it
 * in a function-local static.
 */
#include "ChildRecord.h"

using namespace Qt::Literals::StringLiterals;

namespace zimbrel {

const FieldList& childFields() {
    static const FieldList fields{
        {u"nome"_s, 50}, {u"idade"_s, 2}, {u"igreja"_s, 50},       {u"calcado"_s, 2},
        {u"calca"_s, 2}, {u"blusa"_s, 2}, {u"escolaridade"_s, 10}, {u"sexo"_s, 10},
    };
    return fields;
}

} // namespace zimbrel
