/*
 * Turns the operating-system text into a platform code by searching it for known words.
 */
#include "engine/ad/OAdPlatform.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "runtime/platform/DesktopServices.h"

namespace {
std::function<std::string()>& source() {
  static std::function<std::string()> s;
  return s;
}
}  // namespace

void OAdPlatform::setOsTextSource(std::function<std::string()> s) { source() = std::move(s); }

// The source is asked again on each call, so a change takes effect at once.
std::string OAdPlatform::osText() { return source() ? source()() : rt::DesktopServices::current().systemInfo().os; }

int OAdPlatform::definePlatform() {
  std::string os = osText();
  // Taking unsigned char keeps tolower defined for bytes above 127.
  std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return std::tolower(c); });
  if (os.find("ipad") != std::string::npos) return IPAD;
  if (os.find("iphone") != std::string::npos) return IPHONE;
  if (os.find("linux") != std::string::npos) return ANDROID;
  return IPAD;
}
