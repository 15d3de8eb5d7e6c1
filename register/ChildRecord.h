#pragma once

#include "FieldDef.h"

namespace zimbrel {

// The eight fields of a child, in the order every view, label and file uses.
const FieldList& childFields();

} // namespace zimbrel
