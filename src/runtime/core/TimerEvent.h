/*
 * Adds two event types to Event and inherits its constructors unchanged.
 */
#pragma once

#include "runtime/core/Event.h"

namespace rt {

class TimerEvent : public Event {
public:
    static constexpr const char* TIMER = "timer";
    static constexpr const char* TIMER_COMPLETE = "timerComplete";
    using Event::Event;
};

} // namespace rt
