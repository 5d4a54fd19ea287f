#include "runtime/platform/Signals.h"

#include <csignal>

namespace rt::Signals {

namespace {

volatile std::sig_atomic_t requested = 0;

void onSignal(int) { requested = 1; }

} // namespace

const std::vector<int>& quitSignals() {
    // HUP: the terminal that started the game closed, or the session ended.
    static const std::vector<int> signals{SIGTERM, SIGINT, SIGHUP, SIGQUIT};
    return signals;
}

void catchQuit() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Calls under way go on; the frame loop looks at the request once a frame.
    action.sa_flags = SA_RESTART;
    for (int s : quitSignals()) sigaction(s, &action, nullptr);
    // A write to a closed pipe (a terminal gone, a message box's helper ended)
    // fails with EPIPE instead of ending the program unsaved.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool quitRequested() { return requested != 0; }

void clear() { requested = 0; }

} // namespace rt::Signals
