/*
 * Opens the pause menu over a prepared pack and checks where its buttons lead. A test chooses the
 * level first, since the title and the skip work on the current one, then taps and reads the
 * logged event, the pushed ids, the count of close-all calls and the menu's own visible and active
 * flags. Opening mutes the sound and Free puts the former setting back, so an opened menu has to
 * be freed.
 */
#include "game/windows/OWInGameMenu.h"

#include <gtest/gtest.h>

#include "GameWindowFixture.h"

namespace {

class OWInGameMenuTest : public GameWindowFixture {
 protected:
  static rt::Value MenuTable() {
    return rt::makeArray({Header(800, 40, "strLevel", 0, 40, nullptr, "blue"),
                          TextButton(355, 69, "strResume", 45, 1, 10, 160, "iResume"),
                          TextButton(355, 69, "strLevels", 45, 2, 10, 240, "iLevels"),
                          TextButton(355, 69, "strSkipLevel", 45, 3, 10, 320, "iSkipLevel"),
                          TextButton(355, 69, "strMainMenu", 45, 4, 10, 400, "iMenu"),
                          TextButton(302, 154, "strSolution", 60, 1, 488, 436, "iSolution")});
  }
  OWInGameMenu& OpenMenu() {
    menu = OIObject::Create<OWInGameMenu>(table, host);
    root->addChild(menu);
    return *menu;
  }
  // Frees a menu that a test left open. This body runs before the base fixture is destroyed, so
  // the host and root still exist.
  ~OWInGameMenuTest() override {
    if (menu) menu->Free();
  }

  rt::Value table = MenuTable();
  std::shared_ptr<OWInGameMenu> menu;
};

TEST_F(OWInGameMenuTest, TheTitleNamesTheLevelAndTheSoundIsMutedWhileOpen) {
  // The pass that starts muted shows that closing restores the earlier setting rather than simply
  // unmuting.
  for (bool mutedBefore : {false, true}) {
    SCOPED_TRACE(mutedBefore);
    OSound::Mute(mutedBefore);
    packs().startLevel(0, 2);
    OpenMenu();
    EXPECT_TRUE(OSound::Mute());
    // The menu writes the title into the table's own header row, counting pack and level from 1:
    // startLevel(0, 2) gives 1-3.
    EXPECT_EQ(LayoutRow::Get(table.array()->get(0).array(), &GL::HeaderRow::text).toString(), "LEVEL 1-3");
    menu->Free();
    EXPECT_EQ(OSound::Mute(), mutedBefore);
    menu.reset();
  }
}

TEST_F(OWInGameMenuTest, EachButtonReportsAndLeadsOn) {
  // Resume hides the menu, while the solution button leaves it visible but inactive beneath the
  // new window. The main menu button pushes nothing: closing all windows is enough.
  const struct {
    std::shared_ptr<OButton> OWInGameMenu::*button;
    const char* type;
    std::vector<int> pushed;
    int closedAll;
    bool visible, active;
  } cases[] = {
      {&OWInGameMenu::iResume, "resume", {}, 0, false, true},
      {&OWInGameMenu::iLevels, "levels", {WindowIds::miSelectLevel}, 1, true, true},
      {&OWInGameMenu::iMenu, "main_menu", {}, 1, true, true},
      {&OWInGameMenu::iSolution, "solution_inGameMenu", {WindowIds::miBuySolution}, 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    host->closedAll = 0;
    OpenMenu();
    // A shared_ptr has no ->* operator, so the member pointer is applied to the raw pointer.
    Tap(*(menu.get()->*c.button));
    EXPECT_EQ(log->Last("btn_click")->get("type").toString(), c.type);
    EXPECT_EQ(Pushed(), c.pushed);
    EXPECT_EQ(host->closedAll, c.closedAll);
    EXPECT_EQ(menu->prVisible(), c.visible);
    EXPECT_EQ(menu->prActive(), c.active);
    menu->Free();
    // The root holds the menu as a child too; left there, it would lie under the next pass's menu.
    root->removeChild(menu.get());
    menu.reset();
  }
}

TEST_F(OWInGameMenuTest, SkipRecordsAFinishWithoutStarsAndStartsTheNextLevel) {
  // A level never finished goes from -1 to 0 stars, while an earlier result of 2 is kept. The move
  // count is overwritten by kSkipped in both cases.
  const struct { int starsBefore, movesBefore, starsAfter; } cases[] = {{-1, LevelInfo::kNoMoves, 0}, {2, 5, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.starsBefore);
    packs().startLevel(0, 0);
    level(0).stars = c.starsBefore;
    level(0).moves = c.movesBefore;
    OpenMenu();
    Tap(*menu->iSkipLevel);
    // Here the pack is counted from 0 and the level from 1, unlike start_level, which names the
    // same level 001_001.
    EXPECT_EQ(log->Last("skip_level")->get("Pack_level").toString(), "0_001");
    EXPECT_EQ(level(0).stars, c.starsAfter);
    EXPECT_EQ(level(0).moves, LevelInfo::kSkipped);
    EXPECT_EQ(Pushed(), std::vector<int>{WindowIds::miGameSP});
    EXPECT_EQ(host->closedAll, 1);
    EXPECT_EQ(packs().currentLevel(), 1);
    EXPECT_EQ(host->saves, 0);  // nothing is written
    menu->Free();
    root->removeChild(menu.get());
    menu.reset();
    host->closedAll = 0;
  }
}

TEST_F(OWInGameMenuTest, ReactivatedAfterAGrantedSolutionItClosesItself) {
  OpenMenu();
  menu->prActive(false);
  menu->prActive(true);
  EXPECT_TRUE(menu->prVisible());
  // Reactivation alone left the menu open; with this flag set, the same steps close it.
  OWBuySolution::usedSolution = true;
  menu->prActive(false);
  menu->prActive(true);
  EXPECT_FALSE(menu->prVisible());
}

}  // namespace
