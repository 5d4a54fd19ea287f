#pragma once
// A two-state image button: pictures 0..3 (out, over, down, disabled) for
// the unchecked box and 4..7 for the checked one. A press toggles first and
// then presses, so the parent's OnPress already sees the new check. A
// disabled box ignores the press as a disabled image button does, and does
// not toggle either.
#include "engine/interface/elements/SButtonBitmap.h"

class SCheckBoxBitmap : public SButtonBitmap {
 public:
  static constexpr int STATE_OUT_OFF = 0;
  static constexpr int STATE_OVER_OFF = 1;
  static constexpr int STATE_DOWN_OFF = 2;
  static constexpr int STATE_DISABLE_OFF = 3;
  static constexpr int STATE_OUT_ON = 4;
  static constexpr int STATE_OVER_ON = 5;
  static constexpr int STATE_DOWN_ON = 6;
  static constexpr int STATE_DISABLE_ON = 7;

  SCheckBoxBitmap(double width, double height, rt::Value outOff, rt::Value overOff, rt::Value downOff, rt::Value outOn,
                  rt::Value overOn, rt::Value downOn);

  bool getCheck() const { return iCheck; }
  // The same value changes nothing, not even the picture. Otherwise the over
  // picture of the new state shows while the pointer is over the box on the
  // stage, else its out picture.
  void setCheck(bool checked);

  void OnMouseDown(rt::MouseEvent& event) override;
  void Init() override;

 protected:
  void setState(int state) override;

 private:
  bool iCheck = false;
  rt::Value on_[3];
};
