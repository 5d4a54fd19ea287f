#pragma once
// The frame loop of the runtime. One thread; each displayed frame runs, in
// this order:
//   1. the asynchronous completions queued with post() (file loads, music
//      ends, dialog replies) — those posted during this step wait for the next frame;
//   2. the due timers, earliest first;
//   3. the frame event (Event::ENTER_FRAME) to every frame listener in the
//      order of registration, whether or not its object is on the stage;
//   4. the render hook, which the platform sets to render and present the stage.

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "runtime/core/EventDispatcher.h"

namespace rt {

class Timer;

class FrameLoop {
public:
    static FrameLoop& instance();

    // Queues `fn` for the start of the next frame; never calls it at once.
    void post(std::function<void()> fn);

    void runFrame();
    // The steps of runFrame, one by one.
    void deliverPosted();
    void deliverTimers();
    void deliverFrameEvent();

    void setRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
    const std::function<void()>& renderHook() const { return renderHook_; }
    // Frames run so far.
    uint64_t frameCount() const { return frameCount_; }
    size_t pendingPosts() const { return posted_.size(); }
    // Drops queued completions (a back end shutting down).
    void clearPosted() { posted_.clear(); }

    // Bookkeeping for EventDispatcher and Timer.
    void addFrameListener(std::shared_ptr<detail::ListenerEntry> entry);
    uint64_t addTimer(Timer* timer);
    void removeTimer(uint64_t seq);

private:
    FrameLoop() = default;
    std::deque<std::function<void()>> posted_;
    std::vector<std::shared_ptr<detail::ListenerEntry>> frameListeners_;
    std::map<uint64_t, Timer*> timers_;
    uint64_t nextTimerSeq_ = 0;
    uint64_t frameCount_ = 0;
    std::function<void()> renderHook_;
};

// Shorthand for FrameLoop::instance().post(fn).
void post(std::function<void()> fn);

} // namespace rt
