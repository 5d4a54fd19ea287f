#pragma once

#include "runtime/core/Event.h"

namespace rt {

// Key events go to the stage. A held key repeats as further KEY_DOWNs.
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, unsigned keyCode, unsigned charCode = 0, bool repeat = false)
        : Event(std::move(type), true, true), keyCode(keyCode), charCode(charCode), repeat(repeat) {}

    unsigned keyCode;  // one of Keyboard's codes
    unsigned charCode; // the character typed, 0 for none
    bool repeat;       // an auto-repeat of a held key
};

} // namespace rt
