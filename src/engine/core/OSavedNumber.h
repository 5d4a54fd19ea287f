#pragma once
// A number read back from the save file, kept to the range its meaning
// allows. The file is outside input: it may hold a negative count, the
// largest integer, NaN or a text where a number belongs, and a value the
// game then adds to or counts down from must not overflow.
//
//   lvl->stars = OSavedNumber::Int(saved->get("stars"), -1, 3, -1);
//   int mode = OSavedNumber::Index(player->get("iMode"), modes);
//   double v = OSavedNumber::Number(cache.GetItem("Sound Volume"), 0, 1, 0.6);
#include <cmath>
#include <cstdint>

#include "runtime/core/Value.h"

namespace OSavedNumber {

// Counters that only grow by one stay below this, so that they can grow
// for a lifetime of play and never wrap.
inline constexpr int32_t kCountLimit = 1'000'000'000;

// Null, a text that is no number, NaN or an infinity gives `otherwise`; a
// number outside [lo, hi] is taken to the nearer end, after truncation.
inline int32_t Int(const rt::Value& v, int32_t lo, int32_t hi, int32_t otherwise) {
  if (v.isInt()) {
    const int32_t i = v.toInt();
    return i < lo ? lo : i > hi ? hi : i;
  }
  if (v.isNull()) return otherwise;
  const double d = v.toNumber();
  if (!std::isfinite(d)) return otherwise;
  const double t = std::trunc(d);
  if (t <= lo) return lo;
  if (t >= hi) return hi;
  return static_cast<int32_t>(t);
}

// A position among `count` things: a whole number in [0, count), else 0.
inline int32_t Index(const rt::Value& v, int32_t count) {
  const double d = v.toNumber();
  return std::isfinite(d) && d >= 0 && d < count && d == std::trunc(d) ? static_cast<int32_t>(d) : 0;
}

inline double Number(const rt::Value& v, double lo, double hi, double otherwise) {
  if (v.isNull()) return otherwise;
  const double d = v.toNumber();
  if (std::isnan(d)) return otherwise;
  return d < lo ? lo : d > hi ? hi : d;
}

}  // namespace OSavedNumber
