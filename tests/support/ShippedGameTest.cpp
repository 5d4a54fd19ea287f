// The harness itself: the shipped start-up runs through the splash and the
// loading to the story, whose Skip is shown on the stage.
#include "ShippedGame.h"

#include <gtest/gtest.h>

#include "app/UI.h"
#include "engine/interface/OButton.h"
#include "game/windows/OWComics.h"
#include "../runtime/io/TempStorage.h"

TEST(ShippedGame, StartUpReachesTheStory) {
  TempStorage storage;
  ShippedGame game({.width = 800, .height = 600, .language = "en", .storage = storage.dir()});
  ASSERT_TRUE(game.Start());
  ASSERT_TRUE(game.WaitForWindow(UI::miComics));
  auto* story = game.Window<OWComics>();
  ASSERT_NE(story, nullptr);
  ASSERT_TRUE(story->iYes);
  EXPECT_TRUE(game.Shown(*story->iYes));
  const rt::Rectangle b = game.Bounds(*story->iYes);
  EXPECT_GT(b.width, 0);
  EXPECT_GT(b.height, 0);
}
