#pragma once

#include "LabelDefinition.h"

namespace zimbrel {

// The label sheet the program carries: ten labels to an A4 sheet in two
// columns of five, as used until a template replaces it.
LabelDefinition builtInDefinition();

// The window's pipeline over the register, with the eight fields of a child.
DataPipeline builtInPipeline();

// The emblem's PNG bytes (220 x 197, RGBA).
QByteArray emblemPng();

} // namespace zimbrel
