#pragma once

#include "runtime/core/Event.h"

namespace rt {

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* MOUSE_OVER = "mouseOver"; // bubbles, as the target changes
    static constexpr const char* MOUSE_OUT = "mouseOut";   // bubbles
    static constexpr const char* ROLL_OVER = "rollOver";   // per object, does not bubble
    static constexpr const char* ROLL_OUT = "rollOut";     // per object, does not bubble

    MouseEvent(std::string type, bool bubbles, double stageX, double stageY, bool buttonDown)
        : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY), buttonDown(buttonDown) {}

    // Pointer position in stage pixels.
    double stageX;
    double stageY;
    bool buttonDown;
    // Pointer position in the target's own coordinates.
    double localX = 0;
    double localY = 0;
};

} // namespace rt
