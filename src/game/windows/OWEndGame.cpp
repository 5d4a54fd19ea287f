#include "game/windows/OWEndGame.h"

#include "engine/core/OGlobal.h"
#include "engine/core/OStatisticSystem.h"
#include "game/achievements/Achievements.h"
#include "game/util/PacksManagerCustom.h"
#include "game/GameHost.h"
#include "game/util/Share.h"

void OWEndGame::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iNewLevels", iNewLevels);
  table.bind("iGoogleGame", iGoogleGame);
  table.bind("iSendTwitter", iSendTwitter);
  table.bind("iSendFaceBook", iSendFaceBook);
}

void OWEndGame::RunConstruction() {
  // Once per opening, before the window is built.
  OStatisticSystem::customEvent("end_game");
  OWindow::RunConstruction();
  addEventListener(rt::MouseEvent::CLICK, this, &OWEndGame::OnClick);
}

void OWEndGame::Init() {
  // The whole screen takes the closing tap; the background takes none.
  const double s = OGlobal::Scale();
  const double margin = host_->LeftFreeSpace();
  graphics().clear();
  graphics().beginFill(0, 0);
  graphics().drawRect(-margin * s, 0, (800 + 2 * margin) * s, 600 * s);
  graphics().endFill();
  bg = host_->Fitted(GameHost::Fit::BG, host_->CreateAsset("OWEndGame_BG"));
  if (bg) addChild(bg);
  OWindow::Init();
  if (iGoogleGame) iGoogleGame->prVisible(true);
  if (iNewLevels) OIObject::ShowDisplay(*iNewLevels, true);
}

void OWEndGame::OnClick(rt::MouseEvent& event) {
  const int stars = PacksManagerCustom::instance().currentStars();
  if (GameHost::ClickedOn(event, iGoogleGame.get()))
    Achievements::instance().showAchivments();
  else if (GameHost::ClickedOn(event, iSendTwitter.get()))
    Share::SendByTwitterEndGame(stars);
  else if (GameHost::ClickedOn(event, iSendFaceBook.get()))
    Share::SendByFacebookEndGame(stars);
  else
    host_->CloseAllWindows();
}
