#pragma once
// A request that failed: a file that is missing, unreadable, outside the
// asset root or not what was asked for. `text` says which and why.

#include <string>

#include "runtime/core/Event.h"

namespace rt {

class IOErrorEvent : public Event {
public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string text) : Event(IO_ERROR), text(std::move(text)) {}

    std::string text;
};

} // namespace rt
