#pragma once

namespace zimbrel {

// Ctrl+C, a hang-up or a termination asks the run to stop at the next page
// instead of ending the process where it stands, so that the writer can take
// its unfinished file away.
void catchInterruptions();
bool isInterrupted();

} // namespace zimbrel
