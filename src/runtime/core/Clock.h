#pragma once
// The runtime's millisecond clock. Everything that measures time (timers,
// frame catch-up, play-time counters) reads getTimer(); headless runs and
// tests install a VirtualClock and move it themselves.

#include <memory>

namespace rt {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since the clock started.
    virtual int now() const = 0;
};

// Milliseconds since the application started, from the installed clock.
int getTimer();

// Installs `clock` as the runtime's clock; nullptr goes back to the system clock.
void setClock(std::shared_ptr<Clock> clock);
const std::shared_ptr<Clock>& currentClock();

} // namespace rt
