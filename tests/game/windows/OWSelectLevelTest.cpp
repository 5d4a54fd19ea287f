/*
 * Opens the level selection for a chosen pack and checks which tiles are locked, what the counter
 * and bottles show, and where taps lead. Star marks are set before OpenLevels, because the window
 * builds its tiles from them as it opens. Taps go through stage coordinates like real presses, and
 * their effects are read from the sounds, the current level and the drained window ids.
 */
#include "game/windows/OWSelectLevel.h"

#include <gtest/gtest.h>

#include "ScreenFixture.h"

namespace {

using namespace screens_test;

class OWSelectLevelTest : public ScreenFixture {
 protected:
  std::shared_ptr<OWSelectLevel> OpenLevels(int pack) {
    packs().setCurrentPack(pack);
    table = SelectionTable(40);
    return Open<OWSelectLevel>(table);
  }
  void TapTile(OWSelectLevel& w, int i) {
    const auto& r = w.scrollerRow->itemsRects[i];
    // The rectangles are in the strip's own coordinates, so the middle has to be converted to
    // where the strip now stands on the stage.
    auto at = w.scrollerRow->strip()->localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
    Tap(at.x, at.y);
  }
  rt::Value table;
};

TEST_F(OWSelectLevelTest, OpensUpToTheFirstNeverFinishedLevelAndShowsWatchedSolutions) {
  // A 0 marks a skipped level and -1 one not finished yet. Level 2 is the first -1 and stays open,
  // so the lock begins at level 3.
  setStars(0, {2, 0, -1, -1});  // the second was skipped
  level(0, 3).solutionUsed = true;
  auto w = OpenLevels(0);
  // Two stars so far, out of 3 for each of the 4 + 3 + 2 = 9 levels, makes 2/27.
  EXPECT_EQ(LayoutRow::Get(table.array()->get(2).array(), &GL::TextAlignRow::text).toString(), "2/27");
  ASSERT_EQ(w->levels.size(), 4u);
  EXPECT_FALSE(w->levels[1]->locked);
  EXPECT_FALSE(w->levels[2]->locked);
  EXPECT_TRUE(w->levels[3]->locked);
  EXPECT_EQ(w->levels[0]->bottle->alpha(), 0);
  EXPECT_EQ(w->levels[3]->bottle->alpha(), 1);  // also on a locked level
  EXPECT_NEAR(w->levels[0]->width(), w->levels[3]->width(), 1e-6);
  EXPECT_EQ(w->scrollerRow->shift(), w->scrollerRow->minXElements);
}

TEST_F(OWSelectLevelTest, AnOpenLevelStartsTheGameALockedOneOnlyClicks) {
  setStars(0, {1, -1, -1, -1});
  auto w = OpenLevels(0);
  Played();
  // Level 1 is the first unfinished one, which leaves level 2 locked: the click sounds, but no
  // window is requested.
  TapTile(*w, 2);
  EXPECT_EQ(Played(), std::vector<std::string>{"Click"});
  EXPECT_TRUE(root->Drain().empty());
  TapTile(*w, 1);
  EXPECT_EQ(Played(), std::vector<std::string>{"Click"});
  EXPECT_EQ(packs().currentLevel(), 1);
  EXPECT_EQ(root->Drain(), std::vector<int>{WindowIds::miGameSP});
  EXPECT_FALSE(w->prVisible());
}

TEST_F(OWSelectLevelTest, TheClosedPictureExplainsACompletePackHasNone) {
  auto w = OpenLevels(0);
  ASSERT_TRUE(w->iAchivment);
  TapOn(*w->iAchivment);
  EXPECT_EQ(root->Drain(), std::vector<int>{WindowIds::miAcivmentConfirm});
  // The explanation opens on top, so this window stops taking input but stays in view.
  EXPECT_FALSE(w->prActive());
  EXPECT_TRUE(w->prVisible());
  setStars(1, {1, 2, 3});
  auto complete = OpenLevels(1);
  EXPECT_FALSE(complete->iAchivment);
  EXPECT_EQ(events->Lines().back(), "achievement{id=pack2done}");
}

TEST_F(OWSelectLevelTest, BackGoesToThePackSelection) {
  auto w = OpenLevels(0);
  TapOn(*w->iBack);
  EXPECT_EQ(root->Drain(), std::vector<int>{WindowIds::miSelectPack});
  EXPECT_FALSE(w->prVisible());
}

TEST_F(OWSelectLevelTest, Screenshot) {
  setStars(0, {3, 2, 0, -1});
  level(0, 1).solutionUsed = true;
  OpenLevels(0);
  Frames(2);
  Screenshot("select-level");
}

}  // namespace
