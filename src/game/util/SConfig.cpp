/*
 * Keeps the language code in a function-local static, built as "en" on first use.
 */
#include "game/util/SConfig.h"

namespace {
std::string& current() {
  static std::string code = "en";
  return code;
}
}  // namespace

const std::string& SConfig::language() { return current(); }
void SConfig::language(const std::string& code) { current() = code; }
