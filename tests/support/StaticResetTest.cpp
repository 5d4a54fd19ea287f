/*
 * Checks ResetStatics by dirtying shared state, calling it once and reading the state back. Some
 * expected values are captured before the changes, others are written out as literals. A dropped
 * client and a dropped callback show only by their silence, so the test sends an event and runs a
 * frame to provoke them.
 */
#include "StaticReset.h"

#include <gtest/gtest.h>

#include <memory>

#include "AnalyticsRecorder.h"
#include "app/UI.h"
#include "engine/ad/OSupportSystem.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/utils/OSound.h"
#include "engine/utils/SStrings.h"
#include "game/board/Snake.h"
#include "game/effects/Emmiter.h"
#include "game/util/PlayerRecord.h"
#include "game/util/SConfig.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/io/Xml.h"
#include "gnaw/SourcePaths.h"

namespace {

// What a test may leave behind, of each kind: switches, numbers and texts,
// hooks, the analytics client, the mute, a queued callback, the asset root.
TEST(StaticReset, PutsWhatATestLeftBackAsAtStart) {
  // These two count as start values only because the guard in TestMain resets the statics before
  // each test.
  const int speed = Snake::speedMove;
  const bool autoShow = OSupportSystem::autoShowMoreGames;
  SConfig::cheatsEnabled = true;
  SConfig::language("de");
  // An offset from the captured value, like the negation below, differs from the start whatever
  // the default is.
  Snake::speedMove = speed + 7;
  OSupportSystem::autoShowMoreGames = !autoShow;
  UI::SharePressed = true;
  UI::strSite = "elsewhere.example";
  Emmiter::random = [] { return 0.5; };
  PlayerRecord::load = [] { return rt::Value(1); };
  auto recorder = std::make_shared<AnalyticsRecorder>();
  OStatisticSystem::setClient(recorder);
  OSound::Mute(true);
  bool ran = false;
  rt::FrameLoop::instance().post([&] { ran = true; });
  rt::AssetFiles::instance().root(GNAW_TEST_DATA "/sounds");
  SStrings::AddStrings(rt::XmlDocument::parse(R"(<texts><text id="strLeft">from the last run</text></texts>)").root());

  test_support::ResetStatics();

  EXPECT_FALSE(SConfig::cheatsEnabled);
  EXPECT_EQ(SConfig::language(), "en");
  EXPECT_EQ(Snake::speedMove, speed);
  EXPECT_EQ(OSupportSystem::autoShowMoreGames, autoShow);
  EXPECT_FALSE(UI::SharePressed);
  EXPECT_EQ(UI::strSite, "gnawbright.example");
  EXPECT_FALSE(Emmiter::random);
  EXPECT_EQ(SStrings::getString("strLeft"), "") << "a text of the last run is still known";
  EXPECT_FALSE(PlayerRecord::load);
  EXPECT_FALSE(OStatisticSystem::isInit());
  // Forgets events recorded before this point, so a name found below can only come from the call
  // after the reset.
  recorder->Clear();
  OStatisticSystem::customEvent("after");
  EXPECT_TRUE(recorder->Names().empty()) << "the old client still hears events";
  EXPECT_FALSE(OSound::Mute());
  // A callback still queued would run in this frame and set the flag.
  rt::FrameLoop::instance().runFrame();
  EXPECT_FALSE(ran);
  EXPECT_EQ(rt::AssetFiles::instance().root(), rt::AssetFiles::defaultRoot());
}

}  // namespace
