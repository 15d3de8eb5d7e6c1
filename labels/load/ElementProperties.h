#pragma once

#include "PropertyTable.h"
#include "labels/definition/ReportBand.h"

namespace zimbrel {

// The properties of a band of this kind.
const PropertyTable<ReportBand>& bandProperties(BandKind kind);
// The properties of an element of this kind.
const PropertyTable<ReportElement>& elementProperties(ElementKind kind);

} // namespace zimbrel
