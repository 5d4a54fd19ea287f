#include "game/windows/OWEndGame.h"

#include "game/achievements/Achievements.h"
#include "game/util/PacksManagerCustom.h"
#include "game/GameHost.h"
#include "game/util/Share.h"
#include "runtime/display/Stage.h"

void OWEndGame::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iNewLevels", iNewLevels);
  table.bind("iGoogleGame", iGoogleGame);
  table.bind("iSendTwitter", iSendTwitter);
  table.bind("iSendFaceBook", iSendFaceBook);
}

namespace {

bool isWithin(const rt::DisplayObject* inner, const rt::DisplayObject* outer) {
  for (const rt::DisplayObject* at = inner; at; at = at->parent())
    if (at == outer) return true;
  return false;
}

}  // namespace

void OWEndGame::RunConstruction() {
  // Once per opening, before the window is built.
  host_->Analytics("end_game");
  OWindow::RunConstruction();
  addEventListener(rt::Event::ADDED_TO_STAGE, this, &OWEndGame::OnAddedToStage);
}

void OWEndGame::OnAddedToStage(rt::Event&) {
  // The closing tap may land where nothing of the window takes it: on the
  // background picture, which takes no pointer input, and on a screen taller
  // than the design band on the room that the root draws above and below
  // it, which the window layer's mask keeps from the window. So the clicks
  // are heard on the stage, and OnClick tells which of them are this
  // window's.
  if (rt::Stage* s = stage()) stageClicks_ = rt::ScopedListener(*s, rt::MouseEvent::CLICK, this, &OWEndGame::OnClick);
}

void OWEndGame::Init() {
  bg = host_->Fitted(GameHost::Fit::BG, host_->CreateAsset("OWEndGame_BG"));
  if (bg) addChild(bg);
  OWindow::Init();
  if (iGoogleGame) iGoogleGame->prVisible(true);
  if (iNewLevels) OIObject::ShowDisplay(*iNewLevels, true);
}

void OWEndGame::Free() {
  stageClicks_.reset();
  OWindow::Free();
}

void OWEndGame::OnClick(rt::MouseEvent& event) {
  if (!prVisible() || !prActive()) return;  // closing, or a window lies over it
  // A click on the window or on what lies under it (the root's room, the bare
  // stage) is the player's; one on anything laid over it (the input lock's
  // blocker, the cross-promotion window, a window opened on top) is not.
  const auto* target = dynamic_cast<const rt::DisplayObject*>(event.target());
  if (!target || !(isWithin(target, this) || isWithin(this, target))) return;
  const int stars = host_->Packs().currentStars();
  if (GameHost::ClickedOn(event, iGoogleGame.get()))
    host_->Achieved().showAchivments();
  else if (GameHost::ClickedOn(event, iSendTwitter.get()))
    Share::SendByTwitterEndGame(stars);
  else if (GameHost::ClickedOn(event, iSendFaceBook.get()))
    Share::SendByFacebookEndGame(stars);
  else
    host_->CloseAllWindows();
}
