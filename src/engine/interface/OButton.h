#pragma once
// The base button: an interface object whose hit area is one hidden shape
// that a layout row binds as "iHit", whatever its pictures show. It animates
// on roll-over and press and reports a press to its display parent at once,
// on pointer-down, by calling the parent's OnPress(event, button) when the
// parent is an interface object. That is its only report; the runtime's own
// click (down and up on the button) bubbles as for any display object.
//
// Built without an animator set it takes iDefAnimators (fades, roll-over to
// 0.6, press scales to 0.8); image buttons pass the null set.
#include <memory>

#include "engine/interface/OIObject.h"

class OButton : public OIObject {
 public:
  explicit OButton(rt::Value rows = nullptr, rt::Value animators = nullptr);

  static const rt::Value& iDefAnimators();

  std::shared_ptr<OSprite> iHit;
  // Button mode: while the pointer is over the button, the desktop shows the
  // hand cursor. On from Init.
  bool iButtonMode = false;

  void OnRollOver(rt::MouseEvent& event) override;
  // Leaving also releases a press.
  void OnRollOut(rt::MouseEvent& event) override;
  void OnMouseDown(rt::MouseEvent& event) override;
  void OnMouseUp(rt::MouseEvent& event) override;

  // Builds the rows, then hides iHit and makes it the hit area.
  void Init() override;
  void Free() override;

  // Writes element `column` of the button's own row `row`; indices outside
  // the rows are ignored. With reload the button is rebuilt.
  void ChangeParam(int row, int column, rt::Value value, bool reload = false);
  void Refresh();

 protected:
  void ShowHand(bool on);
  void BindFields(OFieldTable& table) override;
  // Calls the parent's OnPress with this button, when the parent is an interface object.
  void ReportPress(rt::Event* event);
};
