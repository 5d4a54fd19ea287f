#include "game/windows/OWResetProgress.h"

#include "game/windows/WindowServices.h"

void OWResetProgress::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iYes", iYes);
  table.bind("iNo", iNo);
}

void OWResetProgress::Init() {
  addChild(WindowServices::SmallDialogPanel());
  OWindow::Init();
}

void OWResetProgress::OnPress(rt::Event* event, const rt::Value& object) {
  if (Is(object, iYes)) {
    prVisible(false);
    WindowServices::Push(WindowServices::miResetProgressConfirm);
  } else if (Is(object, iNo)) {
    WindowServices::Push(WindowServices::miLastWindow);
    prVisible(false);
  }
}
