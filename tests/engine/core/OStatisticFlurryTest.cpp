/*
 * Checks which event names and parameters the facade's calls turn into, and the state the backend
 * keeps between calls: whether play was reported, the current language and the time of the first
 * start. After start() has set up a backend, each test calls the facade and compares the
 * recorder's lines, written as the event name followed by its parameters in braces. The time of
 * the first start lives in the game's save file, so those tests read it back through a new OGame.
 */
#include "engine/core/OStatisticFlurry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "AnalyticsFixture.h"

namespace {

class OStatisticFlurryTest : public AnalyticsFixture {};

TEST_F(OStatisticFlurryTest, FacadeOperationsBecomeTheGamesEvents) {
  struct Case {
    std::function<void()> call;
    std::string sent;
  };
  // The platform id is padded to two digits, giving 05. The number passed after the parameters of
  // InGame is not among the parameters sent.
  const Case cases[] = {
      {[] { OStatisticSystem::clickOptionsButton(); }, "btn_click{type=options}"},
      {[] { OStatisticSystem::clickMoregamesButton(); }, "btn_click{type=moregames}"},
      {[] { OStatisticSystem::clickBannerInMoregames(17, 0); }, "click_moregames{id=17,position=0}"},
      {[] { OStatisticSystem::clickBannerInMoregames(17, 1); }, "click_moregames{id=17,position=1}"},
      {[] { OStatisticSystem::showedMoregamesWindow(); }, "ad_showed{type=moregames}"},
      {[] { OStatisticSystem::gameLoaded("de"); }, "game_loaded{platform=05,language=de}"},
      {[] { OStatisticSystem::customEvent("end_game"); }, "end_game"},
      {[] {
         OStatisticSystem::customEvent("start_level",
                                       rt::makeRecord(
                                           {{"pack_level", "001_005"}, {"old_stars", -1}, {"old_moves", -1}}));
       },
       "start_level{pack_level=001_005,old_stars=-1,old_moves=-1}"},
      {[] {
         OStatisticSystem::customEvent("InGame", rt::makeRecord({{"Event", "undo"}}), 5000);
       },
       "InGame{Event=undo}"},
  };
  start();
  for (const Case& c : cases) {
    // Clearing before each call lets the comparison demand exactly one line per case.
    client->Clear();
    c.call();
    EXPECT_EQ(client->Lines(), std::vector<std::string>{c.sent});
  }
}

TEST_F(OStatisticFlurryTest, PlayIsReportedOncePerRun) {
  start();
  OStatisticSystem::clickPlayButton();
  OStatisticSystem::clickPlayButton();
  EXPECT_EQ(client->Lines(), std::vector<std::string>{"play_started"});

  // The list below holds one line and not two, so start() also leaves the recorder empty.
  start();  // a new run makes a new backend
  OStatisticSystem::clickPlayButton();
  EXPECT_EQ(client->Lines(), std::vector<std::string>{"play_started"});
}

// gameLoaded sets the current language. Changing to that same language sends nothing, and each
// real change becomes the start of the next, so the second event runs from fr and not from en.
TEST_F(OStatisticFlurryTest, LanguageChangesOnlyFromTheCurrentLanguage) {
  start();
  OStatisticSystem::gameLoaded("en");
  client->Clear();
  OStatisticSystem::languageChanged("en");
  OStatisticSystem::languageChanged("fr");
  OStatisticSystem::languageChanged("ru");
  EXPECT_EQ(client->Lines(),
            (std::vector<std::string>{"language_changed{from=en,to=fr}", "language_changed{from=fr,to=ru}"}));
}

// Padding sets a minimum width only, and a longer id is not cut.
TEST_F(OStatisticFlurryTest, PlatformWiderThanTwoDigitsStaysWhole) {
  OConfiguration::setPlatformId(123);
  start();
  OStatisticSystem::gameLoaded("en");
  EXPECT_EQ(client->Lines(), std::vector<std::string>{"game_loaded{platform=123,language=en}"});
}

// There is no start() here on purpose: without a backend the facade's calls must return quietly
// and not throw into the game.
TEST_F(OStatisticFlurryTest, NothingBeforeInitAndNoFailureReachesTheSender) {
  OStatisticSystem::clickOptionsButton();
  OStatisticSystem::customEvent("end_game");
  OStatisticSystem::pauseSession();
  EXPECT_TRUE(client->Lines().empty());
  EXPECT_FALSE(OStatisticSystem::isInit());
}

TEST_F(OStatisticFlurryTest, FirstStartStoresTimeStartAndLaterStartsKeepIt) {
  OGame game;
  start(&game);
  double before = OStatisticFlurry::minutesSinceEpoch(static_cast<double>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count()));
  OStatisticSystem::gameLoaded("en");
  rt::Value first = OGame().GetCustomData(OStatisticSystem::statisticConfig);  // from the file
  // Stops the test when no record was stored, because the next line goes through record().
  ASSERT_TRUE(first.isRecord());
  double stored = first.record()->get("time_start").toNumber();
  // The stored value is in whole minutes. The clock may pass a rounding point between the two
  // readings, so they can differ by one.
  EXPECT_NEAR(stored, before, 1);

  OGame again;
  // 12 minutes after the epoch cannot be the present time, so a start that overwrote the stored
  // value would show.
  again.SetCustomData(OStatisticSystem::statisticConfig, rt::makeRecord({{"time_start", 12.0}}));
  start(&again);
  OStatisticSystem::gameLoaded("en");
  EXPECT_EQ(OGame().GetCustomData(OStatisticSystem::statisticConfig).record()->get("time_start").toNumber(), 12.0);
}

// Half a minute rounds up: 30,000 / 60,000 is 0.5 and gives 1, while 29,999 still gives 0. The
// last case is 28,333,333.33 before rounding.
TEST(OStatisticFlurryMinutes, RoundToTheNearestMinute) {
  EXPECT_EQ(OStatisticFlurry::minutesSinceEpoch(0), 0);
  EXPECT_EQ(OStatisticFlurry::minutesSinceEpoch(29'999), 0);
  EXPECT_EQ(OStatisticFlurry::minutesSinceEpoch(30'000), 1);
  EXPECT_EQ(OStatisticFlurry::minutesSinceEpoch(1'700'000'000'000.0), 28'333'333);
}

}  // namespace
