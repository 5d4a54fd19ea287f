#include "engine/utils/OUtils.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/display/ODisplay.h"

namespace {
long Length(const std::string& text) { return g_utf8_strlen(text.c_str(), static_cast<gssize>(text.size())); }

// The first n characters.
std::string Head(const std::string& text, long n) {
  const char* end = g_utf8_offset_to_pointer(text.c_str(), n);
  return text.substr(0, static_cast<size_t>(end - text.c_str()));
}
}  // namespace

double OUtils::Random(double min, double max) {
  static std::mt19937 random{std::random_device{}()};
  const double r = std::uniform_real_distribution<double>(0, 1)(random);
  const double v = min + (max - min) * r;
  // Rounding may land on max itself for tiny ranges; stay below it.
  return max > min && v >= max ? std::nextafter(max, min) : v;
}

std::string OUtils::AddZero(const std::string& text, int count) {
  const long length = g_utf8_validate(text.c_str(), static_cast<gssize>(text.size()), nullptr)
                          ? Length(text)
                          : static_cast<long>(text.size());
  if (length >= count) return text;
  return std::string(static_cast<size_t>(count - length), '0') + text;
}

std::string OUtils::ClearString(const std::string& text) {
  std::string out;
  for (char c : text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ') out += c;
  return out;
}

std::string OUtils::StringToTarget(const rt::Value& font, int size, const std::string& text, const std::string* info,
                                   int targetWidth) {
  const double spacing = std::floor(1 + size / 70.0 + 0.5);
  auto width = [&](const std::string& s) {
    const auto rect = ODisplay::TextRect(font, size, spacing, s);
    return rect ? rect->width : 0.0;
  };
  std::string suffix = info ? " (" + *info + ")" : "";
  if (width(text + suffix) <= targetWidth) return text + suffix;
  suffix = "..." + suffix;
  // Text that is not UTF-8 is cut by bytes.
  const bool utf8 = g_utf8_validate(text.c_str(), static_cast<gssize>(text.size()), nullptr);
  const long length = utf8 ? Length(text) : static_cast<long>(text.size());
  auto head = [&](long n) { return utf8 ? Head(text, n) : text.substr(0, static_cast<size_t>(n)); };
  for (long n = length - 1; n >= 1; --n) {
    const std::string candidate = head(n) + suffix;
    if (width(candidate) <= targetWidth) return candidate;
  }
  return head(std::min<long>(1, length)) + suffix;
}
