#pragma once
// The answer to a message box: the index of the pressed button, counted from
// 0 in the order the buttons were given, or -1 when the box was closed
// without one.

#include "runtime/core/Event.h"

namespace rt {

class MessageBoxEvent : public Event {
public:
    static constexpr const char* CLOSE = "messageBoxClose";

    explicit MessageBoxEvent(int index) : Event(CLOSE), index(index) {}

    int index;
};

} // namespace rt
