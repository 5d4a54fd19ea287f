/*
 * Extends the image button to eight pictures by adding 4 to every state while iCheck is set, so
 * the inherited pointer handlers work unchanged for both halves.
 */
#include "engine/interface/elements/SCheckBoxBitmap.h"

#include "runtime/display/Stage.h"

SCheckBoxBitmap::SCheckBoxBitmap(double width, double height, rt::Value outOff, rt::Value overOff, rt::Value downOff,
                                 rt::Value outOn, rt::Value overOn, rt::Value downOn)
    : SButtonBitmap(width, height, outOff, std::move(overOff), std::move(downOff), "", 50, "0", outOff) {
  on_[0] = std::move(outOn);
  on_[1] = std::move(overOn);
  on_[2] = std::move(downOn);
}

void SCheckBoxBitmap::Init() {
  SButtonBitmap::Init();
  for (const rt::Value& c : on_) AddPicture(c);
  // Fills index 7 with the checked out picture again, just as the constructor passes outOff as the
  // unchecked disabled one.
  AddPicture(on_[0]);  // the checked disabled picture
  // The base Init chose a picture before these four existed, so the choice is repeated to hide
  // them.
  setState(STATE_OUT_OFF);
}

void SCheckBoxBitmap::setState(int state) { SButtonBitmap::setState(iCheck ? state + 4 : state); }

void SCheckBoxBitmap::setCheck(bool checked) {
  if (checked == iCheck) return;
  // Must precede setState, which reads iCheck: over becomes 1 + 4 = 5 once checked.
  iCheck = checked;
  bool over = false;
  if (stage()) {
    const rt::Rectangle b = getBounds(this);
    const double mx = mouseX(), my = mouseY();
    over = mx >= b.x && mx <= b.x + b.width && my >= b.y && my <= b.y + b.height;
  }
  setState(over ? STATE_OVER_OFF : STATE_OUT_OFF);
}

void SCheckBoxBitmap::OnMouseDown(rt::MouseEvent& event) {
  if (!prEnabled()) return;
  setCheck(!iCheck);
  SButtonBitmap::OnMouseDown(event);
}
