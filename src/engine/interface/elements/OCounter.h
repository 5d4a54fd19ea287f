#pragma once
// A whole number shown on a row of digit wheels (OTab): each wheel holds a
// blank as child 0 and the digits 0..9 as children 1..10. The number is
// written from the first wheel on, most significant digit first; the wheels
// after it go blank. The digits shown are centred together in the counter's
// width, each wheel centred in its height.
//
// Layout rows put the wheels into `iDigits` by index. A leading group
// (`iDigits0`, value prValue0) and a separator may stand before them; no
// layout fills those. Values are clamped, never refused: below 0 shows 0,
// above 10^n - 1 shows n nines; a counter with no wheels keeps 0 and draws
// nothing.
#include <memory>
#include <vector>

#include "engine/interface/OIObject.h"
#include "engine/interface/elements/OTab.h"

class OCounter : public OIObject {
 public:
  OCounter(rt::Value rows, double width, double height, rt::Value animators = nullptr);

  static const rt::Value& iDefAnimators();

  std::vector<std::shared_ptr<OTab>> iDigits;
  std::vector<std::shared_ptr<OTab>> iDigits0;
  std::shared_ptr<OSprite> iSeparator;
  double iWidth, iHeight;

  int prValue() const { return value_; }
  void prValue(int value);
  int prValue0() const { return value0_; }
  void prValue0(int value);

  void Init() override;
  void Free() override;

 protected:
  void BindFields(OFieldTable& table) override;

 private:
  // The value cut to what `wheels` wheels can show.
  static int Clamp(int value, size_t wheels);
  // Writes the digits of `value` into `wheels`; the number of digits written.
  static size_t Write(std::vector<std::shared_ptr<OTab>>& wheels, int value);
  void Redraw();

  int value_ = 0;
  int value0_ = 0;
};
