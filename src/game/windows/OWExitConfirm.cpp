/*
 * Asks about leaving the game with two buttons on a small panel and acts on the one pressed.
 */
#include "game/windows/OWExitConfirm.h"

#include "game/GameHost.h"

void OWExitConfirm::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iYes", iYes);
  table.bind("iNo", iNo);
}

void OWExitConfirm::Init() {
  // Added before the base Init, so that it lies beneath whatever that adds.
  addChild(host_->SmallDialogPanel());
  OWindow::Init();
}

void OWExitConfirm::OnPress(rt::Event* event, const rt::Value& object) {
  if (Is(object, iYes)) {
    host_->ExitApplication();
  } else if (Is(object, iNo)) {
    host_->Push(WindowIds::miLastWindow);
    prVisible(false);
  }
}
