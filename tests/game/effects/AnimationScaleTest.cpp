/*
 * Checks the pulsing copy that AnimationScale lays over a display object: start hides the object
 * and puts its bitmap, inside layerBitmap, on the same parent, frames change the layer's scale,
 * and stop or free takes the layer away. The fixture's panel and button count the clicks that
 * reach them.
 */
#include "game/effects/AnimationScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../engine/EngineFixture.h"

namespace {

class AnimationScaleTest : public EngineFixture {
 protected:
  // The button covers x 100 to 160 and y 50 to 90, so its centre is (130, 70). With the empty
  // sprite beneath it the panel has two children before a copy is added.
  AnimationScaleTest() {
    button->graphics().beginFill(0xCC3300);
    button->graphics().drawRect(0, 0, 60, 40);
    button->x(100);
    button->y(50);
    button->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ++buttonTaps; });
    panel->addChild(std::make_shared<rt::Sprite>());
    panel->addChild(button);
    panel->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ++panelTaps; });
    stage().addChild(panel);
  }
  // The layer's scale after each of n frames, to two places.
  std::string scales(AnimationScale& pulse, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      frame();
      if (!out.empty()) out += ' ';
      out += std::to_string(std::lround(pulse.layerBitmap->scaleX() * 100));
    }
    return out;
  }

  std::shared_ptr<rt::Sprite> panel = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> button = std::make_shared<rt::Sprite>();
  int buttonTaps = 0, panelTaps = 0;
};

TEST_F(AnimationScaleTest, TheCopyPulsesAboutTheObjectsCentreInTwentyOneFrames) {
  AnimationScale pulse(button);
  pulse.start();
  EXPECT_FALSE(button->visible());
  EXPECT_EQ(pulse.layerBitmap->parent(), panel.get());
  EXPECT_EQ(panel->getChildIndex(pulse.layerBitmap.get()), panel->numChildren() - 1);
  // The layer sits on the button's centre and the bitmap is shifted back by half its size, so
  // scaling the layer keeps the centre in place.
  EXPECT_EQ(pulse.layerBitmap->x(), 130);
  EXPECT_EQ(pulse.layerBitmap->y(), 70);
  EXPECT_EQ(pulse.bitmapAnimObject->x(), -30);
  EXPECT_EQ(pulse.bitmapAnimObject->y(), -20);
  // Five frames up to 105, ten down to 95, one more at 95 and five back to 100 make 21; the last
  // five begin the next round.
  EXPECT_EQ(scales(pulse, 26),
            "101 102 103 104 105 104 103 102 101 100 99 98 97 96 95 95 96 97 98 99 100 "
            "101 102 103 104 105");
  // The copy shows the button's pixels.
  EXPECT_EQ(pulse.bitmapAnimObject->bitmapData()->getPixel32(30, 20), 0xFFCC3300u);
}

TEST_F(AnimationScaleTest, ATapOnTheCopyIsATapOnTheObject) {
  AnimationScale pulse(button);
  pulse.start();
  platform->click(130, 70);
  EXPECT_EQ(buttonTaps, 1);
  // One and not two: the panel must not count the click on the copy besides the one passed to the
  // button.
  EXPECT_EQ(panelTaps, 1);
}

TEST_F(AnimationScaleTest, AnObjectWithItsOriginAtItsCentreIsCopiedWholeAndTappableWhole) {
  // An undo button drawn about its own origin, as the packaged one is.
  auto centred = std::make_shared<rt::Sprite>();
  centred->graphics().beginFill(0x3366CC);
  // Three quarters of this rectangle lie left of or above the origin, and a copy taken from (0, 0)
  // onwards would lose them.
  centred->graphics().drawRect(-30, -20, 60, 40);
  centred->x(300);
  centred->y(100);
  int taps = 0;
  centred->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++taps; });
  panel->addChild(centred);
  AnimationScale pulse(centred);
  pulse.start();
  EXPECT_EQ(pulse.layerBitmap->x(), 300);
  EXPECT_EQ(pulse.layerBitmap->y(), 100);
  EXPECT_EQ(pulse.layerBitmap->getBounds(panel.get()), centred->getBounds(panel.get()));
  const auto& pixels = *pulse.bitmapAnimObject->bitmapData();
  for (auto [x, y] : {std::pair{1, 1}, {58, 1}, {1, 38}, {58, 38}, {30, 20}})
    EXPECT_EQ(pixels.getPixel32(x, y), 0xFF3366CCu) << x << "," << y;
  // Every corner of the button, not only the quarter below and right of its origin.
  for (auto [x, y] : {std::pair{273, 83}, {327, 83}, {273, 117}, {327, 117}}) platform->click(x, y);
  EXPECT_EQ(taps, 4);
}

TEST_F(AnimationScaleTest, StoppingBringsTheObjectBackAndGoesOnWhereItStopped) {
  AnimationScale pulse(button);
  pulse.start();
  pulse.start();  // still one copy and one frame handler
  EXPECT_EQ(panel->numChildren(), 3);
  EXPECT_EQ(scales(pulse, 3), "101 102 103");
  pulse.stop();
  EXPECT_TRUE(button->visible());
  EXPECT_EQ(button->scaleX(), 1);
  EXPECT_EQ(button->x(), 100);
  EXPECT_EQ(pulse.layerBitmap->parent(), nullptr);
  // The pulse does not advance while stopped: the scale rests at 1.03 and the next start continues
  // upwards from it.
  EXPECT_EQ(scales(pulse, 2), "103 103");
  pulse.start();
  EXPECT_EQ(scales(pulse, 3), "104 105 104");
  pulse.free();
  EXPECT_EQ(pulse.layerBitmap->parent(), nullptr);
  // Unlike stop, free leaves the object hidden.
  EXPECT_FALSE(button->visible());
}

TEST_F(AnimationScaleTest, AnObjectWithoutAParentIsOnlyHidden) {
  auto loose = std::make_shared<rt::Sprite>();
  loose->graphics().beginFill(0);
  loose->graphics().drawRect(0, 0, 10, 10);
  // Without a parent there is nowhere to place the copy, yet start and stop still switch the
  // object's visibility.
  AnimationScale pulse(loose);
  pulse.start();
  EXPECT_FALSE(loose->visible());
  EXPECT_EQ(pulse.layerBitmap->parent(), nullptr);
  pulse.stop();
  EXPECT_TRUE(loose->visible());
}

}  // namespace
