#include "game/windows/OWAchivmentConfirm.h"

#include "game/windows/WindowServices.h"

void OWAchivmentConfirm::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iYes", iYes);
}

void OWAchivmentConfirm::Init() {
  addChild(WindowServices::SmallDialogPanel());
  OWindow::Init();
}

void OWAchivmentConfirm::OnPress(rt::Event* event, const rt::Value& object) {
  if (!Is(object, iYes)) return;
  WindowServices::Push(WindowServices::miLastWindow);
  prVisible(false);
}
