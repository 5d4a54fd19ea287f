#include "game/windows/OWInGameMenu.h"

#include "engine/core/GLRows.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/utils/OSound.h"
#include "engine/utils/SStrings.h"
#include "game/util/PacksManagerCustom.h"
#include "game/windows/WindowCells.h"
#include "game/windows/OWBuySolution.h"
#include "game/GameHost.h"
#include "runtime/display/Sprite.h"

namespace {
constexpr size_t kTitleRow = 0;  // a Header row
}  // namespace

OWInGameMenu::OWInGameMenu(rt::Value rows, std::shared_ptr<GameHost> host)
    : HostedWindow(std::move(rows), std::move(host)) {
  tempMute = OSound::Mute();
  OSound::Mute(true);
  const auto& packs = PacksManagerCustom::instance();
  WriteCell(iParam, kTitleRow, &HeaderRow::text,
            SStrings::getString("strLevel") + " " + std::to_string(packs.currentPack() + 1) + "-" +
                std::to_string(packs.currentLevel() + 1));
}

void OWInGameMenu::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iResume", iResume);
  table.bind("iLevels", iLevels);
  table.bind("iSkipLevel", iSkipLevel);
  table.bind("iMenu", iMenu);
  table.bind("iSolution", iSolution);
}

void OWInGameMenu::Init() {
  auto holder = host_->CreateAsset("OWInGameMenuBg");
  if (auto sprite = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(holder))
    if (auto panel = host_->CreateAsset("OWInGameMenuPanel")) sprite->addChild(panel);
  bg = host_->Fitted(GameHost::Fit::BG, holder);
  if (bg) addChild(bg);
  OWindow::Init();
  centreColumn();
  addEventListener(rt::MouseEvent::CLICK, this, &OWInGameMenu::OnClick);
}

// The four text buttons stand as one column in the middle of the panel's
// left half, whatever width the language gives them, so that they stay on
// the panel and clear of the solution button in its bottom-right corner.
void OWInGameMenu::centreColumn() {
  const double s = OGlobal::Scale();
  for (const auto* button : {&iResume, &iLevels, &iSkipLevel, &iMenu}) {
    if (!*button || !(*button)->iHit) continue;
    const double w = (*button)->iHit->getBounds(button->get()).width / s;
    (*button)->prX(kColumnMiddle - w / 2);
  }
}

void OWInGameMenu::Free() {
  OWindow::Free();
  removeEventListener(rt::MouseEvent::CLICK, this, &OWInGameMenu::OnClick);
  bg.reset();
  OSound::Mute(tempMute);
}

void OWInGameMenu::prActive(bool v) {
  OWindow::prActive(v);
  if (v && OWBuySolution::usedSolution) prVisible(false);
}

void OWInGameMenu::OnClick(rt::MouseEvent& event) {
  auto on = [&](const auto& field) { return GameHost::ClickedOn(event, field.get()); };
  if (on(iSolution)) {
    GameHost::ButtonClickEvent("solution_inGameMenu");
    host_->Push(WindowIds::miBuySolution);
    prActive(false);
  } else if (on(iResume)) {
    GameHost::ButtonClickEvent("resume");
    prVisible(false);
  } else if (on(iLevels)) {
    GameHost::ButtonClickEvent("levels");
    host_->Push(WindowIds::miSelectLevel);
    host_->CloseAllWindows();
  } else if (on(iSkipLevel)) {
    SkipLevel();
  } else if (on(iMenu)) {
    GameHost::ButtonClickEvent("main_menu");
    host_->CloseAllWindows();
  }
}

void OWInGameMenu::SkipLevel() {
  auto& packs = PacksManagerCustom::instance();
  // The skip key names the pack from 0 and unpadded, unlike the level events.
  OStatisticSystem::customEvent("skip_level", rt::makeRecord({{"Pack_level", std::to_string(packs.currentPack()) + "_" +
                                                                                 PadInt(packs.currentLevel() + 1)}}));
  if (auto level = packs.getCurrentLevel()) level->levelComplete({0, LevelInfo::kSkipped});
  host_->Push(WindowIds::miGameSP);
  host_->CloseAllWindows();
  packs.nextLevel(*host_);
}
