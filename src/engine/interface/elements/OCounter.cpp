/*
 * Turns a whole number into wheel positions and centres the wheels that show a digit. A setter
 * called before the object is built only raises negatives to 0 and stores the value, because the
 * wheels to clamp against come with the build. On a built counter it also clamps to the wheel
 * count and redraws: the wheels are written first, and the layout then reads their values back to
 * decide which of them take up room.
 */
#include "engine/interface/elements/OCounter.h"

#include <algorithm>
#include <string>

#include "engine/interface/animators/ODefaultAnimators.h"

OCounter::OCounter(rt::Value rows, double width, double height, rt::Value animators)
    : OIObject(std::move(rows), animators.isNull() ? iDefAnimators() : std::move(animators)),
      iWidth(width),
      iHeight(height) {}

const rt::Value& OCounter::iDefAnimators() { return ODefaultAnimators::Counter(); }

void OCounter::BindFields(OFieldTable& table) {
  OIObject::BindFields(table);
  table.bind("iDigits", iDigits);
  table.bind("iDigits0", iDigits0);
  table.bind("iSeparator", iSeparator);
}

void OCounter::Init() {
  // Emptied before the base Init, so that no wheel of an earlier build is counted by Clamp or
  // Write.
  iDigits.clear();
  iDigits0.clear();
  OIObject::Init();
}

void OCounter::Free() {
  iDigits.clear();
  iDigits0.clear();
  iSeparator.reset();
  OIObject::Free();
}

int OCounter::Clamp(int value, size_t wheels) {
  long long top = 0;
  // Two wheels give top = 9, then 99, so 120 is cut to 99. With ten wheels top reaches 9999999999,
  // which needs the long long; the loop stops there, and the smaller of the two always fits an
  // int.
  for (size_t i = 0; i < wheels && top < 1000000000LL; ++i) top = top * 10 + 9;
  return static_cast<int>(std::min<long long>(value, top));
}

void OCounter::prValue(int value) {
  value_ = std::max(value, 0);
  if (!IsBuilt()) return;
  value_ = Clamp(value_, iDigits.size());
  Redraw();
}

void OCounter::prValue0(int value) {
  value0_ = std::max(value, 0);
  if (!IsBuilt()) return;
  value0_ = Clamp(value0_, iDigits0.size());
  Redraw();
}

size_t OCounter::Write(std::vector<std::shared_ptr<OTab>>& wheels, int value) {
  const std::string digits = std::to_string(value);
  // Never more digits than wheels: a counter without wheels writes nothing.
  const size_t used = std::min(digits.size(), wheels.size());
  for (size_t j = 0; j < wheels.size(); ++j) {
    if (!wheels[j]) continue;
    // The child index is the digit plus one: 5 on three wheels sets them to 6, 0, 0. Zero still
    // writes one digit, child 1.
    if (j < used)
      wheels[j]->prValue(digits[j] - '0' + 1);
    else if (wheels[j]->prValue() != 0)
      wheels[j]->prValue(0);
  }
  return used;
}

void OCounter::Redraw() {
  // The wheels take the counter's animation switch before any value is written, so the writes
  // below already run under it.
  for (auto* group : {&iDigits0, &iDigits})
    for (const auto& wheel : *group)
      if (wheel) wheel->prAnimationEnabled(prAnimationEnabled());
  const size_t used = Write(iDigits, value_);
  if (!iDigits0.empty()) Write(iDigits0, value0_);

  double total = 0;
  for (size_t j = 0; j < used; ++j)
    if (iDigits[j]) total += iDigits[j]->prWidth();
  for (const auto& wheel : iDigits0)
    if (wheel && wheel->prValue() != 0) total += wheel->prWidth();
  if (iSeparator) total += iSeparator->prWidth();

  // With width 100 and three digits 20 wide, total is 60 and the wheels stand at x = 20, 40 and
  // 60. Blank wheels are left out of both the sum and the placing, or the number would sit off
  // centre.
  double x = (iWidth - total) / 2;
  auto place = [&](const std::vector<std::shared_ptr<OTab>>& wheels) {
    for (const auto& wheel : wheels) {
      if (!wheel || wheel->prValue() == 0) continue;
      wheel->PosValue(x, (iHeight - wheel->prHeight()) / 2);
      x += wheel->prWidth();
    }
  };
  place(iDigits0);
  if (iSeparator) {
    iSeparator->Pos(x, (iHeight - iSeparator->prHeight()) / 2);
    x += iSeparator->prWidth();
  }
  place(iDigits);
}
