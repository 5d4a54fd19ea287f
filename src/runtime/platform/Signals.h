#pragma once
// SIGTERM, SIGINT, SIGHUP and SIGQUIT as a request to end the program the
// way closing its window does (the game saves first), instead of killing it
// on the spot; SIGPIPE is ignored.
//
//   rt::Signals::catchQuit();            // once, before the window opens
//   while (!rt::Signals::quitRequested()) platform.step();

#include <vector>

namespace rt::Signals {

// The signals that ask the program to end.
const std::vector<int>& quitSignals();
// Installs the handlers. Call before SDL starts, so that SDL keeps them.
void catchQuit();
// Whether one of quitSignals has arrived since catchQuit (or since clear).
bool quitRequested();
// Forgets an arrived signal (tests).
void clear();

} // namespace rt::Signals
