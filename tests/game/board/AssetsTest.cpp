/*
 * Checks the pictures that Assets hands out: how numbers wrap, lookups by id, cached mouse clips,
 * badges and pack icons. Pictures are compared by drawing them into bitmaps and sampling pixels,
 * so two objects count as equal when they look alike. The mouse clips depend on static settings of
 * Assets, so the order of setting a size and clearing the cache matters.
 */
#include "game/board/Assets.h"

#include <gtest/gtest.h>

#include "../../engine/EngineFixture.h"
#include "game/util/SBitmapConvert.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"

namespace {

class AssetsTest : public EngineFixture {
 protected:
  // Whatever a test before left wired (the shipped root's cache switch, clips
  // made for another board), each starts from the bare defaults.
  // The pixels of a picture, drawn 60 x 60.
  static std::vector<uint32_t> pixels(const std::shared_ptr<rt::Sprite>& picture) {
    // Starts fully transparent. Every third pixel is read both ways, 20 x 20 = 400 values, so a
    // difference between the samples or outside the 60 x 60 goes unnoticed.
    auto data = rt::BitmapData::create(60, 60, true, 0);
    data->draw(*picture);
    std::vector<uint32_t> out;
    for (int y = 0; y < 60; y += 3)
      for (int x = 0; x < 60; x += 3) out.push_back(data->getPixel32(x, y));
    return out;
  }
};

TEST_F(AssetsTest, FoodNumbersWrapForChainsAndJarsAlike) {
  // The numbers repeat after 31: 31 looks like 0, 33 wraps to entry 2, and jar 40 looks like 40 -
  // 31 = 9.
  EXPECT_EQ(pixels(Assets::getSnakeTail(31)), pixels(Assets::getSnakeTail(0)));
  EXPECT_NE(pixels(Assets::getSnakeTail(1)), pixels(Assets::getSnakeTail(0)));
  EXPECT_EQ(Assets::snakeTailsHex()[Assets::wrapFood(33)], "Snake3Hex");
  EXPECT_EQ(pixels(Assets::getGateAsset(40)), pixels(Assets::getGateAsset(9)));
  EXPECT_EQ(Assets::getGateAssetHex(-1)->numChildren(), 2);
}

TEST_F(AssetsTest, PicturesByIdIgnoreThePointer) {
  auto cheese = Assets::getAsset(Assets::STRAWBERRY);
  EXPECT_EQ(cheese->numChildren(), 1);
  EXPECT_FALSE(cheese->mouseEnabled());
  EXPECT_FALSE(cheese->mouseChildren());
  EXPECT_EQ(Assets::getAsset("nothing")->numChildren(), 0);
  EXPECT_EQ(Assets::memberOf(Assets::CELL), "CellRect1");
}

TEST_F(AssetsTest, MouseClipsKeepTheFirstBoardsSizeUntilCleared) {
  Assets::hex = false;
  Assets::height = 40;
  const auto first = Assets::getMouseAnimation(Assets::MOUSE_RIGHT);
  // A changed height alone does not rebuild a cached clip. After the clearing, going from 40 to 80
  // doubles the clip's height, within 3.
  Assets::height = 80;
  EXPECT_EQ(Assets::getMouseAnimation(Assets::MOUSE_RIGHT), first);
  Assets::clearMouseAnimationCache();
  const auto second = Assets::getMouseAnimation(Assets::MOUSE_RIGHT);
  EXPECT_NEAR(second->iSize.height, 2 * first->iSize.height, 3);
  EXPECT_GT(second->iList.size(), 1u);
  Assets::clearMouseAnimationCache();
  Assets::allMouseFrames = false;
  EXPECT_EQ(Assets::getMouseAnimation(Assets::MOUSE_UPDOWN)->iList.size(), 1u);
}

TEST_F(AssetsTest, BadgesAndPackIconsTakeTheirEntries) {
  EXPECT_EQ(pixels(std::static_pointer_cast<rt::Sprite>(Assets::getLevelComplete(-1))),
            pixels(std::static_pointer_cast<rt::Sprite>(Assets::getLevelComplete(0))));
  EXPECT_NE(Assets::getPackIcon(7, true), nullptr);
  EXPECT_NE(Assets::getPackSnakesIcon(4), nullptr);
}

}  // namespace
