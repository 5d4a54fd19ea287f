#pragma once
// A timer on the runtime clock. It ticks every `delay` ms while running,
// `repeatCount` times in all (0: without end), sending TimerEvent::TIMER on
// each tick and TimerEvent::TIMER_COMPLETE after the last one. Ticks are
// delivered by the frame loop, so a timer ticks at most once per frame; a tick
// that comes late does not shift the ticks after it, and ticks missed during
// a long stall are dropped rather than delivered in a burst.

#include <cstdint>
#include <memory>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/TimerEvent.h"

namespace rt {

class Timer : public EventDispatcher {
public:
    explicit Timer(int delay, int repeatCount = 0);
    ~Timer() override;

    int delay() const { return delay_; }
    // Changing the delay of a running timer counts the new delay from now.
    void delay(int ms);
    int repeatCount() const { return repeatCount_; }
    void repeatCount(int n) { repeatCount_ = n; }
    int currentCount() const { return currentCount_; }
    bool running() const { return seq_ != 0; }

    // Starts counting from now; does nothing while running.
    void start();
    // Stops without touching the count.
    void stop();
    // Stops and sets the count back to 0.
    void reset();

private:
    friend class FrameLoop;
    void tick(int now);
    int due() const { return due_; }

    int delay_;
    int repeatCount_;
    int currentCount_ = 0;
    int due_ = 0;
    uint64_t seq_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace rt
