#pragma once
// The desktop's stand-in for the analytics service's client: sessions and
// events are appended, one JSON object a line, to "analytics.log" in the
// storage directory:
//
//   {"time":1718000000000,"session":"start"}
//   {"time":1718000004211,"event":"btn_click","parameters":{"type":"options"}}
//   {"time":1718000009874,"session":"end"}
//   {"time":1718000010002,"error":"io","message":"disk full"}
//   {"time":1718000010003,"appVersion":"1.0.0"}
//   {"time":1718000010004,"userId":"snake"}
//   {"time":1718000010005,"timedEvent":"level","state":"start"}
//   {"time":1718000012345,"timedEvent":"level","state":"end","duration":2340}
//
// A timed event's end carries the milliseconds since its start on the
// runtime's clock, when it was started; a timed event, like an event, whose
// name has 255 characters or more is not sent.
//
// It keeps the service's limits: no event whose name has 255 characters or
// more; at most 11 parameters, in the record's order, of which one whose key
// or value has 255 characters or more is left out (it still counts); a
// parameter without a value cannot be sent and throws, so the whole event is
// lost. Without an application key no session starts. The key itself is
// never written.
//
// The log is kept to about kMaxLogBytes: a line that would take it past that
// first moves the whole log to "analytics.log.1" (replacing the older one)
// and starts a new log with it. Lines are written whole, never split.
#include <map>
#include <string>

#include "engine/core/OStatisticSystem.h"

class OStatisticLogClient : public OStatisticSystem::Client {
 public:
  static inline const std::string fileName = "analytics.log";
  static constexpr size_t kMaxParameters = 11;
  static constexpr size_t kMaxTextLength = 254;
  static inline const std::string oldSuffix = ".1";
  static constexpr long long kMaxLogBytes = 1 << 20;

  void setApplicationKey(const std::string& key) override { hasKey_ = !key.empty(); }
  void startSession() override;
  void endSession() override;
  // Throws std::invalid_argument for a parameter without a value and
  // std::runtime_error when the log cannot be written.
  void logEvent(const std::string& name, const rt::Value& parameters) override;

  void logError(const std::string& errorId, const std::string& message) override;
  void setAppVersion(const std::string& version) override;
  void setUserId(const std::string& id) override;
  void startTimedEvent(const std::string& name) override;
  void endTimedEvent(const std::string& name) override;

  bool inSession() const { return inSession_; }

 private:
  std::map<std::string, int> timedStarts_;  // runtime clock at each running timed event's start
  void append(const std::string& body);
  bool hasKey_ = false;
  bool inSession_ = false;
};
