/*
 * Offers the player a solution for the current level and spends it on request. The constructor
 * puts the count into the rows before Init runs, Init decides whether the button shows, and
 * UseSolution records the result before Close goes back. PacksManagerCustom holds the count and
 * the progress, so both are read and changed there.
 */
#include "game/windows/OWBuySolution.h"

#include "engine/core/GLRows.h"
#include "engine/utils/SStrings.h"
#include "game/board/Slevel.h"
#include "game/util/PacksManagerCustom.h"
#include "game/windows/WindowCells.h"
#include "game/windows/OWGame.h"
#include "game/GameHost.h"

namespace {
constexpr size_t kTextRow = 0;  // a Header row
}  // namespace

OWBuySolution::OWBuySolution(rt::Value rows, std::shared_ptr<GameHost> host)
    : HostedWindow(std::move(rows), std::move(host)) {
  // One solution left reads in the singular.
  const int left = PacksManagerCustom::instance().solutionNumber;
  std::string text = SStrings::getString(left == 1 ? "strYouHaveSolution1" : "strYouHaveSolution");
  const std::string token = "[numSolutions]";
  // With 3 left the token becomes "3"; a text without the token stays as it is.
  if (auto at = text.find(token); at != std::string::npos) text.replace(at, token.size(), std::to_string(left));
  WriteCell(iParam, kTextRow, &HeaderRow::text, text);
}

void OWBuySolution::BindFields(OFieldTable& table) {
  OWindow::BindFields(table);
  table.bind("iSolutionText", iSolutionText);
  table.bind("iUseSolution", iUseSolution);
  table.bind("iNo", iNo);
}

void OWBuySolution::Init() {
  bg = host_->Fitted(GameHost::Fit::CenteringBG, host_->CreateAsset("OWBuySolutionBG"));
  if (bg) addChild(bg);
  OWindow::Init();
  const auto& packs = PacksManagerCustom::instance();
  auto level = packs.getCurrentLevel();
  const bool tutorial = level && Slevel(level->level).help;
  // The button goes only when all three grounds for watching are missing: with 0 left it still
  // shows on a tutorial level or while OWGame::solutionUsed is set.
  if (iUseSolution && packs.solutionNumber == 0 && !OWGame::solutionUsed && !tutorial) iUseSolution->prVisible(false);
}

void OWBuySolution::Free() {
  OWindow::Free();
  bg.reset();
}

void OWBuySolution::OnPress(rt::Event* event, const rt::Value& object) {
  if (Is(object, iUseSolution)) {
    UseSolution();
    Close();
  } else if (Is(object, iNo)) {
    Close();
  }
}

void OWBuySolution::UseSolution() {
  auto& packs = PacksManagerCustom::instance();
  usedSolution = packs.useSolution();
  auto level = packs.getCurrentLevel();
  // A never-finished level counts as passed without a result, which opens
  // the next level and keeps any later finish of it from counting as a record.
  if (usedSolution && level && level->stars == -1) level->levelComplete({0, LevelInfo::kNoMoves});
  packs.saveData();
  host_->SaveCache();
}

void OWBuySolution::Close() {
  host_->Push(WindowIds::miLastWindow);
  prVisible(false);
}
