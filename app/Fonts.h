#pragma once

namespace zimbrel {

// Makes "Tahoma", the window's font, available where fontconfig does not
// find it (Wine's copy lives outside fontconfig's folders).
void ensureTahoma();

} // namespace zimbrel
