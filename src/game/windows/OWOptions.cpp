#include "game/windows/OWOptions.h"

#include "game/windows/WindowServices.h"
#include "runtime/display/Sprite.h"

void OWOptions::BindFields(OFieldTable& table) {
  ODialog::BindFields(table);
  table.bind("iSound", iSound);
  table.bind("iMusic", iMusic);
  table.bind("iBack", iBack);
  table.bind("iProfile", iProfile);
  table.bind("iLanguage", iLanguage);
  table.bind("iCredits", iCredits);
}

void OWOptions::Init() {
  auto holder = std::make_shared<rt::Sprite>();
  if (auto panel = WindowServices::CreateAsset("OWOptionsPanel")) holder->addChild(panel);
  bg = WindowServices::Fitted(WindowServices::hooks.resizePanel, holder);
  addChild(bg);
  ODialog::Init();
  if (iSound) iSound->setCheck(WindowServices::SoundVolume() == 0);
  if (iMusic) iMusic->setCheck(WindowServices::MusicVolume() == 0);
  addEventListener(rt::MouseEvent::CLICK, this, &OWOptions::OnClick);
}

void OWOptions::Free() {
  removeEventListener(rt::MouseEvent::CLICK, this, &OWOptions::OnClick);
  ODialog::Free();
  bg.reset();
}

void OWOptions::OpenOnTop(int id) {
  WindowServices::Push(id);
  prActive(false);
}

void OWOptions::OnClick(rt::MouseEvent& event) {
  auto on = [&](const auto& field) { return WindowServices::ClickedOn(event, field.get()); };
  if (on(iBack)) {
    prVisible(false);
  } else if (on(iSound)) {
    WindowServices::SoundVolume(WindowServices::SoundVolume() == 0 ? 1 : 0);
  } else if (on(iMusic)) {
    WindowServices::MusicVolume(WindowServices::MusicVolume() == 0 ? 1 : 0);
  } else if (on(iLanguage)) {
    OpenOnTop(WindowServices::miLanguage);
  } else if (on(iProfile)) {
    WindowServices::ButtonClickEvent("reset_game");
    OpenOnTop(WindowServices::miResetProgress);
  } else if (on(iCredits)) {
    OpenOnTop(WindowServices::miCredits);
  }
}
