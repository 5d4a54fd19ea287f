#pragma once
// The base of every runtime event. Listeners receive it by reference; the
// dispatcher fills in the target and the current target while it runs.

#include <string>

namespace rt {

class EventDispatcher;

class Event {
public:
    enum class Phase { None, AtTarget, Bubbling };

    // Event types of the runtime itself. Modules define their own next to their events.
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* CLOSE = "close";

    explicit Event(std::string type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    Phase eventPhase() const { return phase_; }

    // Valid while the event is being dispatched.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    // Stops the event after the listeners of the current target.
    void stopPropagation() { stopped_ = true; }
    // Stops the event before the next listener.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedNow_; }

private:
    friend class EventDispatcher;
    friend class FrameLoop;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool defaultPrevented_ = false;
    bool stopped_ = false;
    bool stoppedNow_ = false;
    Phase phase_ = Phase::None;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

} // namespace rt
