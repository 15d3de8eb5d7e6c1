#pragma once

#include <QString>

#include <exception>

class QWidget;

namespace zimbrel {

// The standard error box: captioned with the application title, an error
// icon and OK. The program carries on afterwards.
void showStandardError(QWidget* parent, const std::exception& error);

// The start-up error box "Application Error", for errors of start-up and
// teardown, after which the program ends with exit code 1. `where` is any
// address that tells where the error arose.
void showStartupError(const std::exception& error, const void* where);

// Runs a handler and reports whatever error escapes it in the standard error
// box, as every handler of the program does.
template <typename Handler> void reportErrors(QWidget* parent, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        showStandardError(parent, error);
    }
}

} // namespace zimbrel
