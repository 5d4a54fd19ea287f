/*
 * Draws a percentage by composing the background's own bitmap from two sources, the filled picture
 * on the left and the empty one on the right. Init must run first, because it saves the copy of
 * the empty picture that later draws take their pixels from.
 */
#include "engine/interface/elements/OProgress.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/BitmapData.h"

OProgress::OProgress(rt::Value rows, rt::Value animators) : OIObject(std::move(rows), std::move(animators)) {}

void OProgress::BindFields(OFieldTable& table) {
  OIObject::BindFields(table);
  table.bind("iProgressBG", iProgressBG);
  table.bind("iProgress", iProgress);
}

void OProgress::Init() {
  OIObject::Init();
  shown_ = false;
  // Cloned because prValue draws over this very bitmap.
  if (iProgressBG && iProgressBG->bitmapData()) empty_ = iProgressBG->bitmapData()->clone();
}

void OProgress::prValue(double value) {
  value = std::clamp(value, 0.0, 100.0);
  // The flag lets the first value after Init draw even when it equals the stored one.
  if (shown_ && value == value_) return;
  value_ = value;
  shown_ = true;
  if (!iProgressBG || !iProgressBG->bitmapData() || !empty_) return;
  rt::BitmapData& bar = *iProgressBG->bitmapData();
  // A bar 200 wide at 25 gives split = 50: columns 0 to 49 are filled, 50 to 199 empty.
  const int split = static_cast<int>(std::round(bar.width() * value / 100));
  bar.fillRect(bar.rect(), 0);
  if (split > 0 && iProgress && iProgress->bitmapData())
    bar.copyPixels(*iProgress->bitmapData(), {0, 0, split, bar.height()}, 0, 0);
  if (split < bar.width()) bar.copyPixels(*empty_, {split, 0, bar.width() - split, bar.height()}, split, 0);
}

void OProgress::Free() {
  iProgressBG = nullptr;
  iProgress = nullptr;
  empty_ = nullptr;
  OIObject::Free();
}
