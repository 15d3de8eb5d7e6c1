#pragma once

#include "PropertyTable.h"
#include "labels/definition/LabelDefinition.h"

namespace zimbrel {

// The report's own properties: its layout settings, page setup and print
// settings.
const PropertyTable<LabelDefinition>& reportProperties();

} // namespace zimbrel
