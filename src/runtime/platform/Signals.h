#pragma once
// SIGTERM and SIGINT as a request to end the program the way closing its
// window does (the game saves first), instead of killing it on the spot.
//
//   rt::Signals::catchQuit();            // once, before the window opens
//   while (!rt::Signals::quitRequested()) platform.step();

namespace rt::Signals {

// Installs the handlers. Call before SDL starts, so that SDL keeps them.
void catchQuit();
// Whether SIGTERM or SIGINT has arrived since catchQuit (or since clear).
bool quitRequested();
// Forgets an arrived signal (tests).
void clear();

} // namespace rt::Signals
