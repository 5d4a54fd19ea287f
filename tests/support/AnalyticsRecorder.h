#pragma once
// An analytics client that keeps every call that reaches it, in order: the
// session starts and ends and each event with its parameters. Tests read it
// back in the form that shows what they check.
#include <string>
#include <vector>

#include "engine/core/OStatisticSystem.h"
#include "runtime/core/Value.h"

class AnalyticsRecorder : public OStatisticSystem::Client {
 public:
  static constexpr const char* kSessionStart = "session start";
  static constexpr const char* kSessionEnd = "session end";

  struct Call {
    std::string name;       // the event's name, or kSessionStart / kSessionEnd
    rt::Record parameters;  // never null: empty when the event came without
    bool session = false;
  };

  // With a journal, each call's line (a session line or the event's name)
  // also goes to it, among whatever else the test writes there.
  explicit AnalyticsRecorder(std::vector<std::string>* journal = nullptr) : journal_(journal) {}

  void setApplicationKey(const std::string& k) override { key = k; }
  void startSession() override { Add({kSessionStart, rt::makeRecord(), true}); }
  void endSession() override { Add({kSessionEnd, rt::makeRecord(), true}); }
  void logEvent(const std::string& name, const rt::Value& parameters) override {
    Add({name, parameters.isRecord() ? parameters.record() : rt::makeRecord(), false});
  }
  // The calls without an event vocabulary come as entries named after the
  // call ("logError", "setAppVersion", ...) with their arguments as parameters.
  void logError(const std::string& errorId, const std::string& message) override {
    Add({"logError", rt::makeRecord({{"errorId", errorId}, {"message", message}}), false});
  }
  void setAppVersion(const std::string& version) override {
    Add({"setAppVersion", rt::makeRecord({{"version", version}}), false});
  }
  void setUserId(const std::string& id) override { Add({"setUserId", rt::makeRecord({{"id", id}}), false}); }
  void startTimedEvent(const std::string& name) override {
    Add({"startTimedEvent", rt::makeRecord({{"name", name}}), false});
  }
  void endTimedEvent(const std::string& name) override {
    Add({"endTimedEvent", rt::makeRecord({{"name", name}}), false});
  }

  // The events' names, sessions left out.
  std::vector<std::string> Names() const;
  // Every call as a line: the session lines, and each event as
  // "name{key=value,...}" ("name" alone without parameters).
  std::vector<std::string> Lines() const;
  // Each event as "name:value" with the value of one parameter ("name:"
  // where it is absent).
  std::vector<std::string> With(const std::string& parameter) const;
  // The parameters of the last event of that name; null when none came.
  rt::Record Last(const std::string& name) const;
  int Count(const std::string& name) const;
  void Clear() { calls.clear(); }

  std::vector<Call> calls;
  std::string key;  // the application key it was given

 private:
  void Add(Call call) {
    if (journal_) journal_->push_back(call.name);
    calls.push_back(std::move(call));
  }

  std::vector<std::string>* journal_;
};
