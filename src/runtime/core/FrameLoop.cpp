/*
 * Each step works from a batch fixed before its first callback, so callbacks may post, start or
 * stop timers and add or remove listeners freely. What they add to the running step waits for a
 * later pass, while stopped timers and removed listeners are skipped at once.
 */
#include "runtime/core/FrameLoop.h"

#include <algorithm>
#include <utility>

#include "runtime/core/Clock.h"
#include "runtime/core/Timer.h"

namespace rt {

FrameLoop& FrameLoop::instance() {
    static FrameLoop loop;
    return loop;
}

void FrameLoop::post(std::function<void()> fn) {
    if (fn) posted_.push_back(std::move(fn));
}

void post(std::function<void()> fn) { FrameLoop::instance().post(std::move(fn)); }

void FrameLoop::runFrame() {
    deliverPosted();
    deliverTimers();
    deliverFrameEvent();
    ++frameCount_;
    if (renderHook_) renderHook_();
}

void FrameLoop::deliverPosted() {
    std::deque<std::function<void()>> batch;
    // The swap leaves posted_ empty, so a closure that posts itself again cannot keep this loop
    // going.
    batch.swap(posted_);
    for (auto& fn : batch) fn();
}

void FrameLoop::deliverTimers() {
    const int now = getTimer();
    std::vector<std::pair<int, uint64_t>> due;
    for (const auto& [seq, timer] : timers_)
        if (timer->due() <= now) due.emplace_back(timer->due(), seq);
    // Pairs are gathered by rising seq, and ties keep that order: timers 1, 2 and 3 due at 30, 10
    // and 10 run as 2, 3, 1.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [when, seq] : due) {
        // A handler may have stopped or destroyed a timer that was due.
        auto it = timers_.find(seq);
        if (it != timers_.end()) it->second->tick(now);
    }
}

void FrameLoop::deliverFrameEvent() {
    std::erase_if(frameListeners_, [](const auto& e) { return e->removed; });
    const auto snapshot = frameListeners_;
    Event event(Event::ENTER_FRAME);
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        auto owner = entry->owner.lock();
        if (entry->hasOwner && !owner) continue;
        // Holds the dispatcher during the call. The raw pointer is still valid here, since a
        // dispatcher marks its entries removed when it is destroyed.
        auto dispatcher = entry->dispatcher->weak_from_this().lock();
        event.target_ = event.currentTarget_ = entry->dispatcher;
        event.phase_ = Event::Phase::AtTarget;
        event.stopped_ = event.stoppedNow_ = false;
        entry->fn(event);
    }
}

void FrameLoop::addFrameListener(std::shared_ptr<detail::ListenerEntry> entry) {
    frameListeners_.push_back(std::move(entry));
}

uint64_t FrameLoop::addTimer(Timer* timer) {
    // Counting from 1 leaves 0 free to mean a timer that is not running.
    const uint64_t seq = ++nextTimerSeq_;
    timers_.emplace(seq, timer);
    return seq;
}

void FrameLoop::removeTimer(uint64_t seq) { timers_.erase(seq); }

} // namespace rt
