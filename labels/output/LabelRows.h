#pragma once

#include "labels/layout/Page.h"

#include <QList>
#include <QStringList>

namespace zimbrel {

// A page's labels as rows of values, one row per label in the page's order
// and one column per data field the label prints (the page's `dataFields`):
// what the data formats write. A value shown on several lines is joined with
// line breaks; a field a label leaves empty gives an empty value.
QList<QStringList> labelRows(const Page& page);

} // namespace zimbrel
