#pragma once

#include "LabelDefinition.h"
#include "PropertyTable.h"

namespace zimbrel {

// The report's own properties: its layout settings, page setup and print
// settings.
const PropertyTable<LabelDefinition>& reportProperties();

} // namespace zimbrel
