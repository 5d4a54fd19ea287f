/*
 * Keeps one child shown by index: Init shows child 0, and prValue either queues the cross-fade
 * record or swaps visibility through Show, then stores the new index in current_.
 */
#include "engine/interface/elements/OTab.h"

#include "engine/interface/animators/ODefaultAnimators.h"

OTab::OTab(rt::Value rows, double width, double height, rt::Value valueAnimator, rt::Value animators)
    : OIObject(std::move(rows), animators.isNull() ? iDefAnimators() : std::move(animators)),
      iWidth(width),
      iHeight(height),
      iVAnimator(valueAnimator.isNull() ? iDefVAnimator() : std::move(valueAnimator)) {}

const rt::Value& OTab::iDefAnimators() { return ODefaultAnimators::Tab(); }
const rt::Value& OTab::iDefVAnimator() { return ODefaultAnimators::TabValue(); }

void OTab::Init() {
  OIObject::Init();
  current_ = 0;
  Show(0, true);
}

void OTab::Show(int index, bool shown) {
  if (index < 0 || index >= numChildren()) return;
  const auto child = getChildAt(index);
  if (auto* d = dynamic_cast<IDisplayObject*>(child.get()))
    d->prVisible(shown);
  else
    child->visible(shown);
}

void OTab::prValue(int value) {
  const int n = numChildren();
  if (n == 0) return;
  if (value < 0) value = 0;
  if (value >= n) value = n - 1;
  const rt::Record record = iVAnimator.record();
  if (prAnimationEnabled() && record) {
    // An unchanged value would otherwise queue a fade of a child into itself. The direct branch
    // needs no such check: it hides first and shows last, so an unchanged value ends visible.
    if (value == current_) return;
    record->set("iSInd", rt::makeArray({current_}));
    record->set("iEInd", rt::makeArray({value}));
    AddAnimator(iVAnimator, false);
  } else {
    Show(current_, false);
    Show(value, true);
  }
  current_ = value;
}

void OTab::PosValue(double x, double y) {
  if (current_ < 0 || current_ >= numChildren()) return;
  // Children stand in the tab's own coordinates, so the tab's position is subtracted: x 120 with
  // the tab at 100 puts the child at 20.
  if (auto* d = dynamic_cast<IDisplayObject*>(getChildAt(current_).get())) d->Pos(x - prX(), y - prY());
}
