#include "app/TestScene.h"

#include <gtest/gtest.h>

#include "runtime/platform/headless/HeadlessPlatform.h"

namespace {

TEST(TestScene, ButtonCountsClicksAndFreeLeavesNothing) {
  rt::HeadlessPlatform p(800, 600);
  auto scene = std::make_shared<TestScene>();
  p.stage().addChild(scene);
  scene->Init();
  p.step();
  p.click(400, 400);  // the button
  p.click(10, 10);    // the floor
  EXPECT_EQ(scene->Clicks(), 1);
  EXPECT_EQ(p.stage().hitTarget(320, 380)->name(), "button");  // its caption does not take the press
  scene->Free();
  EXPECT_EQ(scene->numChildren(), 0);
  EXPECT_FALSE(scene->hasEventListener(rt::Event::ENTER_FRAME));
  p.step();
}

}  // namespace
