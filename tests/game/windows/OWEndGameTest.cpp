/*
 * Opens the end-of-game window, expects a single end_game event, then checks that a tap on one of
 * its buttons closes nothing while a tap elsewhere closes everything and pushes nothing.
 */
#include "game/windows/OWEndGame.h"

#include <gtest/gtest.h>

#include "ScreenFixture.h"

namespace {

using namespace screens_test;

class OWEndGameTest : public ScreenFixture {};

TEST_F(OWEndGameTest, AnnouncesTheEndOnceAndClosesEverythingOnATapOutsideItsButtons) {
  auto w = Open<OWEndGame>(EndGameTable());
  const auto lines = events->Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "end_game"), 1);
  EXPECT_TRUE(w->iNewLevels->visible());
  TapOn(*w->iGoogleGame);
  EXPECT_EQ(host->closedAll, 0);
  Tap(700, 200);
  EXPECT_EQ(host->closedAll, 1);
  EXPECT_TRUE(root->Drain().empty());
}

}  // namespace
