#include "runtime/platform/Signals.h"

#include <csignal>

namespace rt::Signals {

namespace {

volatile std::sig_atomic_t requested = 0;

void onSignal(int) { requested = 1; }

} // namespace

void catchQuit() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Calls under way go on (a modal message box's read must not fail); the
    // frame loop looks at the request once a frame.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool quitRequested() { return requested != 0; }

void clear() { requested = 0; }

} // namespace rt::Signals
