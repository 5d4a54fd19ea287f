#pragma once
// What an extension context sends when its native side answers: a code
// naming the answer and a level carrying its value.
#include <string>
#include <utility>

#include "runtime/core/Event.h"

class StatusEvent : public rt::Event {
 public:
  static constexpr const char* STATUS = "status";

  StatusEvent(std::string code, std::string level)
      : rt::Event(STATUS), code(std::move(code)), level(std::move(level)) {}

  std::string code;
  std::string level;
};
