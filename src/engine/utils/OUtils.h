#pragma once
// Small text and number helpers of the engine. Lengths count characters
// (UTF-8 code points), so a cut never splits a letter.
#include <string>

#include "runtime/core/Value.h"

class OUtils {
 public:
  OUtils() = delete;

  // min + (max - min) x r with r uniform in [0, 1): never max itself (min when both are equal).
  static double Random(double min, double max);
  // "0" put in front until the text is `count` characters long.
  static std::string AddZero(const std::string& text, int count);
  // Only A-Z, a-z, 0-9 and the space are kept, in their order.
  static std::string ClearString(const std::string& text);
  // The text, with " (info)" behind it when there is an info, shortened
  // with "..." until it fits `targetWidth` when drawn in `font` at `size`;
  // the info is kept whole. When nothing fits, the first character stays.
  static std::string StringToTarget(const rt::Value& font, int size, const std::string& text, const std::string* info,
                                    int targetWidth);
};
