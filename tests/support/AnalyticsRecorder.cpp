/*
 * These queries read the recorded calls in order and change nothing; all but Lines leave the
 * session entries out.
 */
#include "AnalyticsRecorder.h"

std::vector<std::string> AnalyticsRecorder::Names() const {
  std::vector<std::string> out;
  for (const Call& c : calls)
    if (!c.session) out.push_back(c.name);
  return out;
}

std::vector<std::string> AnalyticsRecorder::Lines() const {
  std::vector<std::string> out;
  for (const Call& c : calls) {
    std::string line = c.name;
    if (!c.parameters->fields.empty()) {
      line += '{';
      // A comma is added unless the line still ends in the opening brace, which gives
      // name{a=1,b=2}.
      for (const auto& [k, v] : c.parameters->fields) line += (line.back() == '{' ? "" : ",") + k + '=' + v.toString();
      line += '}';
    }
    out.push_back(line);
  }
  return out;
}

std::vector<std::string> AnalyticsRecorder::With(const std::string& parameter) const {
  std::vector<std::string> out;
  for (const Call& c : calls)
    if (!c.session) {
      const rt::Value v = c.parameters->get(parameter);
      // A parameter that is present but null reads the same as an absent one.
      out.push_back(c.name + ":" + (v.isNull() ? "" : v.toString()));
    }
  return out;
}

rt::Record AnalyticsRecorder::Last(const std::string& name) const {
  // Searching from the end makes the first match the latest call.
  for (auto it = calls.rbegin(); it != calls.rend(); ++it)
    if (!it->session && it->name == name) return it->parameters;
  return nullptr;
}

int AnalyticsRecorder::Count(const std::string& name) const {
  int n = 0;
  for (const Call& c : calls) n += !c.session && c.name == name;
  return n;
}
