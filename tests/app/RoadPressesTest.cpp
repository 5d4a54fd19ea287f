// Presses in the shipped game reach the windows: the mask that clips the
// window layer lies above it in the root, and must take no press.
#include <gtest/gtest.h>

#include "app/UI.h"
#include "game/windows/OWComics.h"
#include "game/windows/OWMenu.h"
#include "runtime/display/Stage.h"
#include "../runtime/io/TempStorage.h"
#include "../support/ShippedGame.h"

namespace {

TEST(RoadPresses, ThePressOnAButtonReachesItsWindowNotTheRoot) {
  TempStorage storage;
  ShippedGame game({.width = 1280, .height = 720, .language = "en", .storage = storage.dir()});
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.WaitForWindow(UI::miComics));
  auto* story = game.Window<OWComics>();
  ASSERT_TRUE(story && story->iYes);
  rt::Point at;
  ASSERT_TRUE(game.PressPoint(*story->iYes, at)) << "no point of Skip takes a press";
  EXPECT_EQ(game.stage().hitTarget(at.x, at.y).get(), story->iYes.get());
  game.Tap(at);
  ASSERT_TRUE(game.WaitForWindow(UI::miMenu));

  auto* menu = game.Window<OWMenu>();
  ASSERT_TRUE(menu && menu->iPlay);
  ASSERT_TRUE(game.Tap(*menu->iPlay));
  EXPECT_TRUE(game.WaitForWindow(UI::miSelectPack));
}

}  // namespace
