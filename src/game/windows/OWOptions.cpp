#include "game/windows/OWOptions.h"

#include <algorithm>

#include "engine/core/OGlobal.h"
#include "game/GameHost.h"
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
  if (auto panel = host_->CreateAsset("OWOptionsPanel")) holder->addChild(panel);
  bg = host_->Fitted(GameHost::Fit::Panel, holder);
  addChild(bg);
  ODialog::Init();
  fitButtonPlate();
  if (iSound) iSound->setCheck(host_->SoundVolume() == 0);
  if (iMusic) iMusic->setCheck(host_->MusicVolume() == 0);
  addEventListener(rt::MouseEvent::CLICK, this, &OWOptions::OnClick);
}

void OWOptions::fitButtonPlate() {
  auto* holder = dynamic_cast<rt::DisplayObjectContainer*>(bg.get());
  auto* panel = holder && holder->numChildren() ? dynamic_cast<rt::DisplayObjectContainer*>(holder->getChildAt(0).get())
                                                : nullptr;
  auto plate = panel ? panel->getChildByName("right") : nullptr;
  if (!plate) return;
  double right = 0;
  for (const auto* button : {&iProfile, &iLanguage, &iCredits})
    if (*button) right = std::max(right, (*button)->getBounds(this).right());
  const rt::Rectangle drawn = plate->getBounds(this);
  // The plate's own right margin past the buttons' right edge at 4:3 (the
  // buttons end at x 775, the plate's body at x 788).
  const double margin = 13 * OGlobal::Scale();
  const double want = right + margin - drawn.x;
  if (drawn.width > 0 && want > drawn.width) plate->scaleX(plate->scaleX() * want / drawn.width);
}

void OWOptions::Free() {
  removeEventListener(rt::MouseEvent::CLICK, this, &OWOptions::OnClick);
  ODialog::Free();
  bg.reset();
}

void OWOptions::OpenOnTop(int id) {
  host_->Push(id);
  prActive(false);
}

void OWOptions::OnClick(rt::MouseEvent& event) {
  auto on = [&](const auto& field) { return GameHost::ClickedOn(event, field.get()); };
  if (on(iBack)) {
    prVisible(false);
  } else if (on(iSound)) {
    host_->SoundVolume(host_->SoundVolume() == 0 ? 1 : 0);
  } else if (on(iMusic)) {
    host_->MusicVolume(host_->MusicVolume() == 0 ? 1 : 0);
  } else if (on(iLanguage)) {
    OpenOnTop(WindowIds::miLanguage);
  } else if (on(iProfile)) {
    host_->ButtonClickEvent("reset_game");
    OpenOnTop(WindowIds::miResetProgress);
  } else if (on(iCredits)) {
    OpenOnTop(WindowIds::miCredits);
  }
}
