#pragma once
// The motion events of a tween: the time and the value it had when it sent them.

#include "runtime/core/Event.h"

namespace rt {

class TweenEvent : public Event {
public:
    static constexpr const char* MOTION_START = "motionStart";
    static constexpr const char* MOTION_STOP = "motionStop";
    static constexpr const char* MOTION_RESUME = "motionResume";
    static constexpr const char* MOTION_CHANGE = "motionChange";
    static constexpr const char* MOTION_LOOP = "motionLoop";
    static constexpr const char* MOTION_FINISH = "motionFinish";

    TweenEvent(std::string type, double time, double position)
        : Event(std::move(type)), time(time), position(position) {}

    double time;
    double position;
};

} // namespace rt
