/*
 * A timer runs while it is registered with the frame loop. tick() settles the count and the next
 * due time before it sends events, so a handler sees the new state and may restart or stop the
 * timer.
 */
#include "runtime/core/Timer.h"

#include <algorithm>

#include "runtime/core/Clock.h"
#include "runtime/core/FrameLoop.h"

namespace rt {

Timer::Timer(int delay, int repeatCount) : delay_(std::max(0, delay)), repeatCount_(repeatCount) {}

Timer::~Timer() {
    *alive_ = false;
    stop();
}

void Timer::delay(int ms) {
    delay_ = std::max(0, ms);
    if (running()) due_ = getTimer() + delay_;
}

void Timer::start() {
    if (running()) return;
    due_ = getTimer() + delay_;
    seq_ = FrameLoop::instance().addTimer(this);
}

void Timer::stop() {
    if (!running()) return;
    FrameLoop::instance().removeTimer(seq_);
    seq_ = 0;
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::tick(int now) {
    auto alive = alive_;
    auto self = weak_from_this().lock();
    ++currentCount_;
    const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    if (last) {
        stop();
    } else {
        due_ += delay_;
        // With delay 100 and a tick due at 100, running at 130 sets 200. Running at 350 would
        // leave 200 in the past, so 450 is set instead.
        if (due_ <= now) due_ = now + std::max(1, delay_);
    }
    dispatchEvent(TimerEvent(TimerEvent::TIMER));
    if (last && *alive) dispatchEvent(TimerEvent(TimerEvent::TIMER_COMPLETE));
}

} // namespace rt
