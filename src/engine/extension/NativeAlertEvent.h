#pragma once
// The answer of a native dialog: the pressed button's index, from 0, as text.
#include <memory>
#include <string>
#include <utility>

#include "runtime/core/Event.h"

class NativeAlertEvent : public rt::Event {
 public:
  static constexpr const char* CLOSE = "ALERT_CLOSED";

  NativeAlertEvent(std::string type, std::string index) : rt::Event(std::move(type)), index(std::move(index)) {}
  std::unique_ptr<NativeAlertEvent> clone() const { return std::make_unique<NativeAlertEvent>(type(), index); }

  std::string index;
};
