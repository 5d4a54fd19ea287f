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
    // No SA_RESTART: a wait in progress returns, so the request is seen soon.
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool quitRequested() { return requested != 0; }

void clear() { requested = 0; }

} // namespace rt::Signals
