#include "engine/interface/elements/OListBoxElement.h"

#include "engine/interface/animators/ODefaultAnimators.h"

OListBoxElement::OListBoxElement(rt::Value rows, rt::Value animators)
    : OButton(std::move(rows), animators.isNull() ? iDefAnimators() : std::move(animators)) {}

const rt::Value& OListBoxElement::iDefAnimators() { return ODefaultAnimators::ListBoxElement(); }

// Leaving keeps a press (the list acts on it), but not the hand cursor.
void OListBoxElement::OnRollOut(rt::MouseEvent&) {
  ShowHand(false);
  prRool(false);
}

void OListBoxElement::OnMouseDown(rt::MouseEvent& event) {
  if (prPress()) {
    ReportPress(&event);
    return;
  }
  OButton::OnMouseDown(event);
}

void OListBoxElement::OnMouseUp(rt::MouseEvent&) {}
