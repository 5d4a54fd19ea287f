/*
 * Puts the small dialog panel in before the base class's Init runs, and answers either button by
 * pushing the id of the next window and hiding itself.
 */
#include "game/windows/OWResetProgress.h"

#include "game/GameHost.h"

void OWResetProgress::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iYes", iYes);
  table.bind("iNo", iNo);
}

void OWResetProgress::Init() {
  addChild(host_->SmallDialogPanel());
  OWindow::Init();
}

void OWResetProgress::OnPress(rt::Event* event, const rt::Value& object) {
  if (Is(object, iYes)) {
    prVisible(false);
    host_->Push(WindowIds::miResetProgressConfirm);
  } else if (Is(object, iNo)) {
    host_->Push(WindowIds::miLastWindow);
    prVisible(false);
  }
}
