#pragma once
// JSON text for the engine's small outputs (the analytics log, share records).
#include <string>

class OJson {
 public:
  // `text` as a JSON string literal, quotes included; control characters escaped.
  static std::string quote(const std::string& text);
};
