/*
 * Checks the sprite that keeps a logical position beside its pixel position, is built from layout
 * rows and can empty its whole subtree. The stage is set to scale 1.5 before each test, so a
 * logical value and its pixel value differ and a mix-up of the two shows.
 */
#include "engine/display/OSprite.h"

#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "engine/utils/OTrace.h"

namespace {

class OSpriteTest : public EngineFixture {
 protected:
  void SetUp() override {
    stage().resize(1200, 900);  // scale 1.5
    // The rescale has to follow the resize, as the new scale comes from the new stage size.
    OGlobal::Rescale(*rescaleRoot, false);
  }
};

TEST_F(OSpriteTest, LogicalPositionTimesScaleIsThePixelPosition) {
  OSprite s;
  s.Pos(10, 20);
  EXPECT_EQ(s.x(), 15);
  EXPECT_EQ(s.y(), 30);
  EXPECT_EQ(s.prX(), 10);
  s.Move(5, 0);
  EXPECT_EQ(s.prX(), 15);
  EXPECT_EQ(s.x(), 22.5);
  s.x(100);  // moving the pixels directly leaves the logical value
  EXPECT_EQ(s.prX(), 15);
}

// The trailing triple names a field, an index and a value. Both row forms must give the same
// sprite: y is 6 x 1.5 = 9, and the width is that of the wider child.
TEST_F(OSpriteTest, MakeBuildsTheSpriteRowsInOrderAndPlacesTheSprite) {
  const rt::Value rows = rt::makeArray({RectRow(30, 15), RectRow(60, 30)});
  const rt::Value four = LayoutRow::Write(OSprite::MakeRow{OSprite::MakeF(), rows, 4, 6});
  const rt::Value seven = LayoutRow::Write(OSprite::MakeRow{OSprite::MakeF(), rows, 4, 6}, {"iHit", 0, false});
  for (const rt::Value& row : {four, seven}) {
    auto s = std::dynamic_pointer_cast<OSprite>(OSprite::CallRow(row));
    ASSERT_TRUE(s);
    ASSERT_EQ(s->numChildren(), 2);
    EXPECT_EQ(s->getChildAt(1)->width(), 60);  // later rows on top
    EXPECT_EQ(s->prX(), 4);
    EXPECT_EQ(s->y(), 9);
    EXPECT_EQ(s->prWidth(), 40);  // 60 pixels at scale 1.5
    EXPECT_TRUE(s->visible());    // Make does not read the trailing triple
  }
  auto empty = OSprite::Make(LayoutRow::Write(OSprite::MakeRow{OSprite::MakeF(), rt::makeArray(), 2, 3}));
  EXPECT_EQ(empty->numChildren(), 0);
  EXPECT_EQ(empty->prY(), 3);
}

// Counts the calls and then frees as usual, so the tree is still taken apart.
class CountingSprite : public OSprite {
 public:
  void Free() override {
    ++frees;
    OSprite::Free();
  }
  int frees = 0;
};

// The plain sprite in the middle is no OSprite, so freeing has to descend through it to reach the
// inner one. The local pointers keep the detached sprites alive for the checks.
TEST_F(OSpriteTest, FreeReachesSpritesInsidePlainContainers) {
  auto outer = std::make_shared<OSprite>();
  auto plain = std::make_shared<rt::Sprite>();
  auto inner = std::make_shared<CountingSprite>();
  inner->addChild(std::make_shared<rt::Sprite>());
  plain->addChild(inner);
  outer->addChild(plain);
  outer->Free();
  EXPECT_EQ(inner->frees, 1);
  EXPECT_EQ(inner->numChildren(), 0);
  EXPECT_EQ(plain->numChildren(), 0);
  EXPECT_EQ(outer->numChildren(), 0);
  outer->Free();  // again: nothing left to do
}

}  // namespace
