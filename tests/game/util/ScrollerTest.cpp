#include "game/util/Scroller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "game/util/ScrollerRows.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"

namespace {

// Tiles of 250 x 200 on a strip over the whole 800 x 600 stage, 3 to a page
// with 20 between: pitch 270, a page 790 wide, the first page centred at
// x 5; with six tiles the picture is 1600 wide, so the strip stays between
// 5 and 795 - 1600 = -805. The picture stands at y (600 - 200) / 2 = 200.
class ScrollerTest : public EngineFixture {
 protected:
  static Scroller::Items Tiles(int n, double w = 250, double h = 200) {
    Scroller::Items tiles;
    for (int i = 0; i < n; ++i) {
      auto tile = std::make_shared<rt::Sprite>();
      tile->graphics().beginFill(0x336699);
      tile->graphics().drawRect(10, 10, w - 20, h - 20);  // a transparent rim
      tile->graphics().endFill();
      tile->graphics().beginFill(0, 0);
      tile->graphics().drawRect(0, 0, w, h);
      tile->graphics().endFill();
      tiles.push_back(tile);
    }
    return tiles;
  }

  std::shared_ptr<Scroller> Strip(int n = 6) {
    auto strip = std::make_shared<Scroller>(Tiles(n), rt::Rectangle{0, 0, 800, 600});
    strip->addClickCallBack([this](int i) { taps.push_back(i); });
    stage().addChild(strip);
    return strip;
  }

  // Press at (x, y), move by dx in whole-pixel steps of at most 20 px, release after ms.
  void Drag(double x, double y, double dx, int ms, double releaseY = -1) {
    platform->pointerMove(x, y);
    platform->pointerDown(x, y);
    const int steps = std::max(1, static_cast<int>(std::abs(dx) / 20) + 1);
    for (int i = 1; i <= steps; ++i) platform->pointerMove(x + std::round(dx * i / steps), y);
    platform->clock().advance(ms);
    platform->pointerUp(x + dx, releaseY < 0 ? y : releaseY);
  }

  void Settle() { frames(20); }

  std::vector<int> taps;
};

TEST_F(ScrollerTest, LaysTheFirstPageOutCentredAndTheRangeFromIt) {
  auto strip = Strip();
  EXPECT_EQ(strip->maxWidthItem, 250);
  EXPECT_EQ(strip->minXElements, 5);
  EXPECT_EQ(strip->maxXElements, 795);
  EXPECT_EQ(strip->shift(), 5);
  EXPECT_EQ(strip->strip()->y(), 200);
  ASSERT_EQ(strip->itemsRects.size(), 6u);
  EXPECT_EQ(strip->itemsRects[2], (rt::Rectangle{540, 0, 250, 200}));
}

TEST_F(ScrollerTest, SettlesByTheDraggedStepsOrTheFling) {
  struct Case {
    double dx;
    int ms;
    double target;
  };
  const Case cases[] = {
      {-100, 100, 5 - 270},  // 0.37 of a step, but quick: one step
      {-60, 100, 5},         // short and slow enough: back
      {-135, 400, 5 - 270},  // half a step rounds up
      {135, 400, 5},         // half a step to the right rounds to none
      {200, 300, 5},         // beyond the first page: back to it
      {-290, 600, 5 - 270},  // a step and a bit
      {-2000, 500, -805},    // beyond the last tile: its right edge on the page's
  };
  for (const auto& c : cases) {
    auto strip = Strip();
    Drag(400, 300, c.dx, c.ms);
    EXPECT_TRUE(strip->isSettling()) << c.dx;
    Settle();
    EXPECT_EQ(strip->shift(), c.target) << c.dx << " in " << c.ms;
    EXPECT_TRUE(taps.empty());
    stage().removeChildren();
  }
}

TEST_F(ScrollerTest, ATapMovesLessThanTenPixels) {
  for (double moved : {0.0, 9.0, -9.0, 10.0, -10.0}) {
    taps.clear();
    auto strip = Strip();
    Drag(600, 300, moved, 50);  // on tile 2 (540 .. 790 on the picture, plus 5)
    if (std::abs(moved) < 10) {
      EXPECT_EQ(taps, std::vector<int>{2}) << moved;
      EXPECT_FALSE(strip->isSettling());
      Settle();
      EXPECT_EQ(strip->shift(), 5 + moved) << "stays where the finger left it";
    } else {
      EXPECT_TRUE(taps.empty()) << moved;
      Settle();
      EXPECT_EQ(strip->shift(), 5);
    }
    stage().removeChildren();
  }
}

TEST_F(ScrollerTest, ReleasesOffTheTilesSettleWithoutATap) {
  auto strip = Strip();
  Drag(100, 300, -5, 50, 550);  // slid off the picture below
  Drag(265, 300, 0, 50);        // the gap between tiles 0 and 1 (255 .. 275)
  EXPECT_TRUE(taps.empty());
  Drag(100, 250, 0, 50);  // the transparent rim of tile 0 still is the tile
  EXPECT_EQ(taps, std::vector<int>{0});
}

TEST_F(ScrollerTest, APressStopsTheSettlingWhereItIs) {
  auto strip = Strip();
  Drag(400, 300, -100, 100);
  frames(5);
  const double stopped = strip->shift();
  ASSERT_LT(stopped, 5);
  ASSERT_GT(stopped, -265);
  platform->pointerMove(400, 300);
  platform->pointerDown(400, 300);
  frames(5);
  EXPECT_EQ(strip->shift(), stopped);
  EXPECT_EQ(strip->beforeMoveX, static_cast<int>(stopped));
  platform->clock().advance(1000);
  platform->pointerUp(400, 300);  // no move, off the tiles: settles on the offset it stopped at
  Settle();
  EXPECT_EQ(strip->shift(), static_cast<int>(stopped));
}

TEST_F(ScrollerTest, AnOwnersShiftIsTheStartingPlace) {
  auto strip = std::make_shared<Scroller>(Tiles(6), rt::Rectangle{0, 0, 800, 600});
  strip->shift(-265.7);
  stage().addChild(strip);
  EXPECT_EQ(strip->shift(), -265);
}

TEST_F(ScrollerTest, TheGridStaysAndCountsTapsRowByRow) {
  // 14 tiles of 100 x 80 seven to a row: a row 700 wide, centred at x 50;
  // two rows 160 high, centred at y 220.
  auto grid = std::make_shared<ScrollerRows>(Tiles(14, 100, 80), rt::Rectangle{0, 0, 800, 600}, 7, 0, 0);
  grid->addClickCallBack([this](int i) { taps.push_back(i); });
  stage().addChild(grid);
  EXPECT_EQ(grid->shift(), 50);
  EXPECT_EQ(grid->strip()->y(), 220);
  Drag(420, 330, -300, 200);  // no following: the release is a tap
  Settle();
  EXPECT_EQ(grid->shift(), 50);
  Drag(160, 250, 0, 50);
  EXPECT_EQ(taps, (std::vector<int>{7, 1}));  // where the finger left
  Drag(420, 500, 0, 50);                      // below the grid
  Settle();
  EXPECT_EQ(grid->shift(), 50);
  EXPECT_EQ(taps.size(), 2u);
}

// A drag listens to the stage until the release. At the end of the process
// the stage can go first, and the strip must then leave it alone; a strip
// that goes first takes its listeners off the stage.
TEST_F(ScrollerTest, AStageOrAStripGoneDuringADragLeavesNothingBehind) {
  for (bool stageFirst : {true, false}) {
    SCOPED_TRACE(stageFirst ? "stage first" : "strip first");
    auto own = std::make_shared<rt::Stage>(800, 600);
    auto strip = std::make_shared<Scroller>(Tiles(6), rt::Rectangle{0, 0, 800, 600});
    own->addChild(strip);
    rt::MouseEvent down(rt::MouseEvent::MOUSE_DOWN, true, 400, 300, true);
    strip->strip()->dispatchEvent(down);
    ASSERT_TRUE(own->hasEventListener(rt::MouseEvent::MOUSE_UP));
    if (stageFirst) {
      own.reset();
      strip.reset();
    } else {
      own->removeChild(strip.get());
      strip.reset();
      EXPECT_FALSE(own->hasEventListener(rt::MouseEvent::MOUSE_UP));
      EXPECT_FALSE(own->hasEventListener(rt::MouseEvent::MOUSE_MOVE));
    }
  }
}

TEST_F(ScrollerTest, FreeForgetsTheCallbackAndThePicture) {
  auto strip = Strip();
  auto data = std::dynamic_pointer_cast<rt::Bitmap>(strip->strip()->getChildAt(0))->bitmapData();
  strip->Free();
  EXPECT_TRUE(data->disposed());
  Drag(600, 300, 0, 50);
  EXPECT_TRUE(taps.empty());
}

}  // namespace
