/*
 * Works out the start language, a counter per version and a daily bonus from data kept for the
 * player. The language calls go through iPlayer and have fallbacks for when there is none.
 * AnalyseDailyBonus has to run before IsShowDailyBonus, which hands out its verdict once and
 * clears it. isShowPlayHaven tests the count that addCounter raises.
 */
#include "app/OCGame.h"

#include <cctype>
#include <cmath>
#include <ctime>

#include "app/UI.h"

OCGame::OCGame() : OGame(2, 5) {}

rt::Value OCGame::loadData() { return prPlayerData(); }

void OCGame::saveData(rt::Value record) {
  // Without a player the record is dropped silently.
  if (!iPlayer) return;
  if (auto params = iPlayer->currentParams()) params->iExtended(std::move(record));
}

std::string OCGame::prLang() const {
  if (iPlayer) return iPlayer->iLang();
  return configLanguage ? configLanguage() : std::string("en");
}

void OCGame::prLang(const std::string& lang) {
  if (iPlayer) iPlayer->iLang(lang);
}

std::string OCGame::prSysLang() {
  rt::Value data = loadData();
  if (!data.isRecord()) return "en";
  rt::Value stored = data.record()->get(keySysLastLanguage);
  // Reading can also write: a missing entry is filled with "en".
  if (stored.isNull()) {
    stored = "en";
    data.record()->set(keySysLastLanguage, stored);
  }
  return stored.toString();
}

void OCGame::prSysLang(const std::string& lang) {
  rt::Value data = loadData();
  if (data.isRecord()) data.record()->set(keySysLastLanguage, lang);
}

// A changed device language wins once; after that the player's own choice holds. With "en" stored,
// "DE-de" gives "de", which is stored and returned if validate accepts it. On the next call "de"
// is unchanged, so prLang decides.
std::string OCGame::ChooseLanguage(const std::string& deviceLanguage,
                                   const std::function<std::string(const std::string&)>& validate) {
  std::string lang;
  // tolower is undefined for negative char values, hence the cast.
  for (char c : deviceLanguage.substr(0, 2)) lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  bool changed = false;
  if (lang != prSysLang()) {
    prSysLang(lang);
    changed = true;
  }
  lang = validate(lang);
  // With a player, prSysLang now is the device language, so the second
  // test holds exactly when the game lacks the device language.
  if ((!changed || lang != prSysLang()) && iPlayer) {
    std::string last = prLang();
    if (!last.empty()) lang = validate(last);
  }
  return lang;
}

bool OCGame::IsShowDailyBonus() {
  bool shown = dailyBonus_;
  dailyBonus_ = false;
  return shown;
}

namespace {

// The version's key in "app_counter": "1.0.0" is kept as "1_0_0".
std::string versionKey() {
  std::string key = UI::sVersion;
  for (char& c : key)
    if (c == '.') c = '_';
  return key;
}

// The local midnight that begins the day of `ms` (ms since 1970).
double midnight(double ms) {
  std::time_t t = static_cast<std::time_t>(std::floor(ms / 1000));
  std::tm day{};
  localtime_r(&t, &day);
  day.tm_hour = day.tm_min = day.tm_sec = 0;
  day.tm_isdst = -1;  // the midnight's own offset, on the days the clocks change
  return static_cast<double>(std::mktime(&day)) * 1000;
}

}  // namespace

void OCGame::addCounter() {
  rt::Value counter = GetCustomData(keyAppCounter);
  if (!counter.isRecord()) counter = rt::makeRecord();
  const std::string key = versionKey();
  counter.record()->set(key, counter.record()->get(key).toInt() + 1);
  SetCustomData(keyAppCounter, counter);
}

bool OCGame::isShowPlayHaven() {
  rt::Value counter = GetCustomData(keyAppCounter);
  const std::string key = versionKey();
  if (!counter.isRecord() || counter.record()->get(key).isNull()) {
    if (!counter.isRecord()) counter = rt::makeRecord();
    counter.record()->set(key, 0);
    SetCustomData(keyAppCounter, counter);
  }
  // True from a count of 3; another version has its own key and starts from 0.
  return counter.record()->get(key).toInt() > 2;
}

void OCGame::AnalyseDailyBonus() {
  dailyBonus_ = false;
  const double now = Now();
  // Read before the new date overwrites it; with no date stored, the gap is 0.
  rt::Value last = GetCustomData(keyDaysLastPlay);
  const double lastPlay = last.isDate() ? last.date().ms : now;
  SetCustomData(keyDaysLastPlay, rt::Date{now});
  if (now - lastPlay < kDayMs) {
    rt::Value shown = GetCustomData(keyDayShowBonus);
    if (!shown.isDate()) {
      SetCustomData(keyDayShowBonus, rt::Date{now});
    } else {
      const double today = midnight(now);
      // Calendar days are compared, so Monday 22:00 to Tuesday 09:00 counts as 1. Rounding absorbs
      // days of 23 or 25 hours. A second run on Tuesday gives 0 and no bonus.
      dailyBonus_ = std::lround((today - midnight(shown.date().ms)) / kDayMs) == 1;
      SetCustomData(keyDayShowBonus, rt::Date{today});
    }
  } else {
    // A gap of a full day or more restarts the sequence without a bonus.
    SetCustomData(keyDayShowBonus, rt::Date{now});
  }
}
