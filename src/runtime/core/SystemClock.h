#pragma once
// Wall time: milliseconds since the clock was made, from a monotonic source.

#include <chrono>

#include "runtime/core/Clock.h"

namespace rt {

class SystemClock : public Clock {
public:
    SystemClock() : start_(std::chrono::steady_clock::now()) {}
    int now() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

} // namespace rt
