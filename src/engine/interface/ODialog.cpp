/*
 * Hides and centres the built window without animation, so that the show animator starts with it
 * already in its final place.
 */
#include "engine/interface/ODialog.h"

#include "engine/interface/animators/ODefaultAnimators.h"

const rt::Value& ODialog::iDefAnimators() { return ODefaultAnimators::Dialog(); }

ODialog::ODialog(rt::Value rows, rt::Value animators)
    : OWindow(std::move(rows), animators.isNull() ? iDefAnimators() : std::move(animators)) {}

void ODialog::Init() {
  OWindow::Init();
  SetVisible(false);
  PosCenter();
  prVisible(true);
}
