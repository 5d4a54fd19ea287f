/*
 * Draws random numbers, pads and filters text, and shortens a text to a pixel width. The functions
 * are independent of each other, and the only state kept between calls is the random generator,
 * seeded on first use. Padding and shortening count code points in valid UTF-8 and bytes
 * otherwise.
 */
#include "engine/utils/OUtils.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/display/ODisplay.h"
#include "runtime/text/Utf8.h"

double OUtils::Random(double min, double max) {
  static std::mt19937 random{std::random_device{}()};
  const double r = std::uniform_real_distribution<double>(0, 1)(random);
  const double v = min + (max - min) * r;
  // Rounding may land on max itself for tiny ranges; stay below it.
  return max > min && v >= max ? std::nextafter(max, min) : v;
}

std::string OUtils::AddZero(const std::string& text, int count) {
  const long length = rt::utf8::valid(text) ? rt::utf8::length(text) : static_cast<long>(text.size());
  // A zero or negative count also returns here, so the subtraction below is positive: "7" with
  // count 3 gets two zeros, "007".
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
  // Rounds 1 + size / 70 to the nearest whole number: size 30 gives 1, size 70 gives 2.
  const double spacing = std::floor(1 + size / 70.0 + 0.5);
  auto width = [&](const std::string& s) {
    const auto rect = ODisplay::TextRect(font, size, spacing, s);
    return rect ? rect->width : 0.0;
  };
  std::string suffix = info ? " (" + *info + ")" : "";
  if (width(text + suffix) <= targetWidth) return text + suffix;
  suffix = "..." + suffix;
  // Text that is not UTF-8 is cut by bytes.
  const bool utf8 = rt::utf8::valid(text);
  const long length = utf8 ? rt::utf8::length(text) : static_cast<long>(text.size());
  auto head = [&](long n) { return utf8 ? rt::utf8::head(text, n) : text.substr(0, static_cast<size_t>(n)); };
  // Tries the longest cut first, so the first one that fits keeps the most text.
  for (long n = length - 1; n >= 1; --n) {
    const std::string candidate = head(n) + suffix;
    if (width(candidate) <= targetWidth) return candidate;
  }
  // The min covers an empty text, which has no first character to keep.
  return head(std::min<long>(1, length)) + suffix;
}
