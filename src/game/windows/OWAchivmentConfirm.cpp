/*
 * Shows a notice on the host's small dialog panel; pressing iYes asks the host for miLastWindow
 * and then hides this window.
 */
#include "game/windows/OWAchivmentConfirm.h"

#include "game/GameHost.h"

void OWAchivmentConfirm::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iYes", iYes);
}

void OWAchivmentConfirm::Init() {
  addChild(host_->SmallDialogPanel());
  OWindow::Init();
}

void OWAchivmentConfirm::OnPress(rt::Event* event, const rt::Value& object) {
  if (!Is(object, iYes)) return;
  host_->Push(WindowIds::miLastWindow);
  prVisible(false);
}
