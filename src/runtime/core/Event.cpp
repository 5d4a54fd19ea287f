/*
 * Stores the type, moved rather than copied, and the two flags.
 */
#include "runtime/core/Event.h"

#include <utility>

namespace rt {

Event::Event(std::string type, bool bubbles, bool cancelable)
    : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}

} // namespace rt
