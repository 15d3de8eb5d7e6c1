#pragma once

#include <functional>

namespace zimbrel {

class MainWindow;

// The whole run of the program: applies the theme, creates the main window
// (which opens the register), runs the event loop, and at the end closes the
// register, which writes the data file. An error of start-up or teardown
// ends the run with the start-up error box. Returns the exit code.
// `afterShow` runs once the window is shown (a benchmark quits there).
int runZimbrel(int& argc, char** argv, const std::function<void(MainWindow&)>& afterShow = {});

} // namespace zimbrel
