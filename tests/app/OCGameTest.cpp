#include "app/OCGame.h"

#include <gtest/gtest.h>

#include <ctime>

#include "app/SaveDump.h"
#include "app/UI.h"
#include "../engine/game/SaveFileFixture.h"

namespace {

class OCGameTest : public SaveFileFixture {};

std::string validate(const std::string& lang) {
  for (const char* known : {"en", "de", "fr", "ru", "es", "uk"}) {
    if (lang == known) return lang;
  }
  return "en";
}

TEST_F(OCGameTest, LanguageChoiceOverSuccessiveStarts) {
  struct Start {
    const char* device;
    const char* playerChoice;  // what the player picks in the options, or null
    const char* expected;      // the language the start chooses
    const char* sysLangAfter;  // iSysLastLanguege stored at the end, or null when none
  };
  const Start starts[] = {
      {"de-DE", "fr", "de", nullptr},  // first run: no player yet, nothing stored
      {"de-DE", "fr", "de", "de"},     // second: the default "en" differs, so the device wins
      {"de-DE", nullptr, "fr", "de"},  // third: unchanged, the player's choice holds
      {"ja-JP", nullptr, "fr", "ja"},  // unknown device language: the player's choice holds
      {"RU", nullptr, "ru", "ru"},     // the device changed to a known language
  };
  int n = 0;
  for (const auto& s : starts) {
    SCOPED_TRACE(++n);
    OCGame game;
    std::string lang = game.ChooseLanguage(s.device, validate);
    EXPECT_EQ(lang, s.expected);
    game.prPlayerName("snake");
    game.prLang(lang);  // the interface applies it
    if (s.playerChoice) game.prLang(s.playerChoice);
    game.SaveCache();
    rt::Value sys = game.loadData().record()->get(OCGame::keySysLastLanguage);
    if (s.sysLangAfter)
      EXPECT_EQ(sys, rt::Value(s.sysLangAfter));
    else
      EXPECT_TRUE(sys.isNull());
  }
}

TEST_F(OCGameTest, WithoutAPlayerLanguagesComeFromDefaults) {
  OCGame game;
  OCGame::configLanguage = [] { return std::string("es"); };
  EXPECT_EQ(game.prLang(), "es");
  OCGame::configLanguage = nullptr;
  EXPECT_EQ(game.prLang(), "en");
  EXPECT_EQ(game.prSysLang(), "en");
  game.prSysLang("de");  // nowhere to store it
  game.prLang("de");
  EXPECT_EQ(game.prSysLang(), "en");
  EXPECT_TRUE(game.loadData().isNull());
}

TEST_F(OCGameTest, PlayerRecordExistsOnDemandAndIsHandedBackAsIs) {
  OCGame game;
  game.prPlayerName("snake");  // no support system bound: the record is made on first use
  rt::Value data = game.loadData();
  ASSERT_TRUE(data.isRecord());
  data.record()->set("levelsPassed", 3);
  EXPECT_EQ(game.loadData().record(), data.record());
  rt::Record reset = rt::makeRecord();
  game.saveData(reset);
  EXPECT_EQ(game.loadData().record(), reset);
  EXPECT_EQ(game.prSysLang(), "en");  // an emptied record stores the default again
  EXPECT_EQ(reset->get(OCGame::keySysLastLanguage), rt::Value("en"));
}

TEST_F(OCGameTest, WholeSaveTreeSurvivesARoundTrip) {
  std::string before;
  {
    OCGame game;
    OSupportSystem::gameInstance(&game);
    game.SetCustomData("version", "1.0.0");
    game.SetCustomData("statistic_config", rt::makeRecord({{"firstStart", rt::Value(rt::Date{1700000000123.0})}}));
    game.prSoundVolume(1);
    game.prMusicVolume(1);
    game.prPlayerName("snake");
    game.prLang("de");
    rt::Record data = game.loadData().record();
    rt::Array levels = rt::makeArray();
    levels->push(rt::makeRecord({{"stars", 3}, {"moves", 12}, {"bestMoves", 11}, {"solutionUsed", false}}));
    levels->push(rt::makeRecord({{"stars", -1}, {"moves", -1}, {"bestMoves", 2147483647}}));
    levels->push(rt::makeRecord({{"stars", 0}, {"moves", 2147483647}, {"bestMoves", -1}}));
    data->set("pack", rt::makeArray({rt::makeRecord({{"levels", levels}, {"complete", false}})}));
    data->set("solutionNumber", 10);
    data->set("lastHintSended", true);
    rt::Array unlocked = rt::makeArray({"first_step"});
    unlocked->named = {{"counter_moves", 1234567}};
    data->set("achievements", rt::makeRecord({{"list", unlocked}, {"time", 0.5}}));
    game.SaveCache();
    before = saveTreeJson(game.cache().value());
  }
  OCGame again;
  EXPECT_EQ(saveTreeJson(again.cache().value()), before);
  EXPECT_EQ(again.prLang(), "de");
  rt::Value levels = again.loadData().record()->get("pack").array()->get(0).record()->get("levels");
  EXPECT_EQ(levels.array()->get(1).record()->get("bestMoves").toInt(), 2147483647);
  EXPECT_EQ(levels.array()->get(2).record()->get("bestMoves").toInt(), -1);
  EXPECT_EQ(again.loadData().record()->get("countLevelsPlayed"), rt::Value(0));
}

// The local time of a day in December 2026, in ms since 1970.
double at(int day, int hour, int minute = 0) {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_isdst = -1;
  return static_cast<double>(std::mktime(&t)) * 1000;
}

// The analysis that nothing in the game runs, reached for the test.
class BonusGame : public OCGame {
 public:
  using OCGame::AnalyseDailyBonus;
};

TEST_F(OCGameTest, TheDailyBonusComesOnAPlayTheCalendarDayAfterTheLastWithinADay) {
  double now = 0;
  OGame::dateSource = [&] { return now; };
  struct Play {
    double when;
    bool bonus;
    const char* why;
  };
  const Play plays[] = {
      {at(10, 20), false, "the first play marks its day"},
      {at(10, 22), false, "the same day"},
      {at(11, 9), true, "the next morning, 11 hours later"},
      {at(11, 23, 30), false, "the same day again"},
      {at(12, 0, 10), true, "40 minutes later, past midnight"},
      {at(13, 8), false, "32 hours later: the chain starts again"},
      {at(14, 7), true, "23 hours later, the next day"},
      {at(14, 7) + OCGame::kDayMs - 1, true, "a day less 1 ms later"},
  };
  for (const Play& p : plays) {
    SCOPED_TRACE(p.why);
    now = p.when;
    BonusGame game;  // each play a new start that reads the file
    const auto before = saveBytes();
    game.AnalyseDailyBonus();
    EXPECT_NE(saveBytes(), before);
    EXPECT_EQ(game.IsShowDailyBonus(), p.bonus);
    EXPECT_FALSE(game.IsShowDailyBonus());  // reading clears it
    EXPECT_EQ(game.GetCustomData(OCGame::keyDaysLastPlay), rt::Value(rt::Date{p.when}));
  }
}

TEST_F(OCGameTest, TheStartCounterCountsStartsOfThisVersion) {
  const std::string version = UI::sVersion;
  UI::sVersion = "2.10.1";
  OCGame game;
  EXPECT_FALSE(game.isShowPlayHaven());
  EXPECT_EQ(OCGame().GetCustomData(OCGame::keyAppCounter).record()->get("2_10_1"), rt::Value(0));  // written
  for (bool shown : {false, false, true, true}) {
    game.addCounter();
    EXPECT_EQ(game.isShowPlayHaven(), shown);
  }
  EXPECT_EQ(OCGame().GetCustomData(OCGame::keyAppCounter).record()->get("2_10_1"), rt::Value(4));
  UI::sVersion = "2.11";  // another version counts from nothing, beside the old one
  game.addCounter();
  EXPECT_FALSE(game.isShowPlayHaven());
  rt::Record counter = OCGame().GetCustomData(OCGame::keyAppCounter).record();
  EXPECT_EQ(counter->get("2_11"), rt::Value(1));
  EXPECT_EQ(counter->get("2_10_1"), rt::Value(4));
  UI::sVersion = version;
}

}  // namespace
