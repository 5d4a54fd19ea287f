#include "runtime/core/Clock.h"

#include "runtime/core/SystemClock.h"

namespace rt {

namespace {
// Created while the program starts, so the system clock counts from then.
const std::shared_ptr<Clock> systemClock = std::make_shared<SystemClock>();
std::shared_ptr<Clock>& installed() {
    static std::shared_ptr<Clock> clock = systemClock;
    return clock;
}
} // namespace

int getTimer() { return installed()->now(); }

void setClock(std::shared_ptr<Clock> clock) { installed() = clock ? std::move(clock) : systemClock; }

const std::shared_ptr<Clock>& currentClock() { return installed(); }

} // namespace rt
