/*
 * A signal handler only sets a sig_atomic_t flag that isInterrupted reads; once catchInterruptions
 * has run, SIGINT, SIGTERM and SIGHUP no longer end the process.
 */
#include "Interruption.h"

#include <csignal>
#include <initializer_list>

namespace zimbrel {

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void noteInterruption(int) {
    interrupted = 1;
}

} // namespace

void catchInterruptions() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, noteInterruption);
}

bool isInterrupted() {
    return interrupted != 0;
}

} // namespace zimbrel
