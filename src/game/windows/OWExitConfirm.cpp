#include "game/windows/OWExitConfirm.h"

#include "game/windows/WindowServices.h"

void OWExitConfirm::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iYes", iYes);
  table.bind("iNo", iNo);
}

void OWExitConfirm::Init() {
  addChild(WindowServices::SmallDialogPanel());
  OWindow::Init();
}

void OWExitConfirm::OnPress(rt::Event* event, const rt::Value& object) {
  if (Is(object, iYes)) {
    if (WindowServices::hooks.exitApplication) WindowServices::hooks.exitApplication();
  } else if (Is(object, iNo)) {
    WindowServices::Push(WindowServices::miLastWindow);
    prVisible(false);
  }
}
