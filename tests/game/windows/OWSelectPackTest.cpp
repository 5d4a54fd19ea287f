#include "game/windows/OWSelectPack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ScreenFixture.h"
#include "runtime/display/MovieClip.h"

namespace {

using namespace screens_test;

// Tiles 240 px wide, 4 to a page beside the 100-unit margins: the page is
// 1020 px, so the first page starts at 90 px on the 1200-px screen.
class OWSelectPackTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    OWSelectPack::currentShift = std::numeric_limits<double>::infinity();
  }
  std::shared_ptr<OWSelectPack> OpenPacks() {
    table = SelectionTable(34);
    return Open<OWSelectPack>(table);
  }
  // A tap on the middle of tile i of the strip.
  void TapTile(OWSelectPack& w, int i) {
    const auto& r = w.scroller->itemsRects[i];
    auto at = w.scroller->strip()->localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
    Tap(at.x, at.y);
  }
  static int IconFrame(const PackGraph& tile) {
    return std::dynamic_pointer_cast<rt::MovieClip>(tile.getChildAt(0))->currentFrame();
  }
  rt::Value table;
};

TEST_F(OWSelectPackTest, CountsStarsAndBuildsStoryPacksAndNewLevelsTiles) {
  setStars(0, {3, 1, 0, 2});  // complete but for the skipped level: 6 stars
  auto w = OpenPacks();
  EXPECT_EQ(LayoutRow::Get(table.array()->get(2).array(), &GL::TextAlignRow::text).toString(), "6/27");
  ASSERT_EQ(w->packsGraph.size(), 5u);
  EXPECT_TRUE(w->packsGraph[0]->packInfo->comics);
  EXPECT_TRUE(w->packsGraph[4]->packInfo->newLevels);
  EXPECT_EQ(w->scroller->numberElementsOnPage, 4);
  EXPECT_EQ(w->scroller->shift(), w->scroller->minXElements);
  EXPECT_EQ(IconFrame(*w->packsGraph[1]), 1);  // a 0-star level: not complete
  EXPECT_FALSE(w->packsGraph[2]->locked);      // 5 stars open the second pack
  EXPECT_TRUE(w->packsGraph[3]->locked);       // the third needs 9
  setStars(0, {3, 1, 1, 2});
  w->Free();
  w->Init();
  EXPECT_EQ(IconFrame(*w->packsGraph[1]), 2);
}

TEST_F(OWSelectPackTest, TapsOnTheTiles) {
  auto w = OpenPacks();
  Played();
  TapTile(*w, 3);  // the third pack, locked: a click and nothing more
  EXPECT_EQ(Played(), std::vector<std::string>{"Click"});
  EXPECT_EQ(events->Lines().back(), "select_pack{pack_number=2}");
  EXPECT_TRUE(root->Drain().empty());
  EXPECT_TRUE(w->prVisible());
  TapTile(*w, 4);  // new levels: nothing at all
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(events->Lines().back(), "select_pack{pack_number=2}");
  TapTile(*w, 0);  // the story on top, without a click
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(events->Lines().back(), "btn_click{type=history}");
  EXPECT_EQ(root->Drain(), std::vector<int>{WindowIds::miComics});
  EXPECT_FALSE(w->prActive());
  w->prActive(true);
  TapTile(*w, 1);  // an open pack: the level selection replaces this window
  EXPECT_EQ(packs().currentPack(), 0);
  EXPECT_EQ(root->Drain(), std::vector<int>{WindowIds::miSelectLevel});
  EXPECT_FALSE(w->prVisible());
}

TEST_F(OWSelectPackTest, BackGoesToTheMenuFromTheMiddleOfTheLeftMargin) {
  auto w = OpenPacks();
  EXPECT_EQ(w->iBack->prX(), -50);
  TapOn(*w->iBack);
  EXPECT_EQ(root->Drain(), std::vector<int>{WindowIds::miMenu});
  EXPECT_FALSE(w->prVisible());
}

TEST_F(OWSelectPackTest, TheStripComesBackWhereItWasLeft) {
  auto w = OpenPacks();
  const double first = w->scroller->shift();
  platform->pointerMove(700, 360);
  platform->pointerDown(700, 360);
  for (int x = 680; x >= 500; x -= 20) platform->pointerMove(x, 360);
  clock->advance(300);
  platform->pointerUp(500, 360);
  Frames(20);
  const double moved = w->scroller->shift();
  EXPECT_LT(moved, first);  // one step on, as far as the last tile lets it
  w->prActive(false);
  EXPECT_EQ(OWSelectPack::currentShift, moved);
  w->Free();
  auto again = OpenPacks();
  EXPECT_EQ(again->scroller->shift(), moved);
}

TEST_F(OWSelectPackTest, Screenshot) {
  setStars(0, {3, 2, 3, 1});
  OpenPacks();
  Frames(2);
  Screenshot("select-pack");
}

}  // namespace
