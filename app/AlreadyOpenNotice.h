#pragma once

namespace zimbrel {

// Tells a second copy's user that the register is open in the first copy,
// which stays the only one to write the data file.
void showAlreadyOpenNotice();

} // namespace zimbrel
