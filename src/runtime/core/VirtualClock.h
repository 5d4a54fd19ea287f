#pragma once
// A clock that only moves when told to: the headless back end and tests use it.

#include "runtime/core/Clock.h"

namespace rt {

class VirtualClock : public Clock {
public:
    explicit VirtualClock(int start = 0) : now_(start) {}
    int now() const override { return now_; }
    void advance(int ms) { now_ += ms; }
    void set(int ms) { now_ = ms; }

private:
    int now_;
};

} // namespace rt
