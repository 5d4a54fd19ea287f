#pragma once
// The game's own record: the engine record with two modes and score tables
// of five, plus access to the player record (the open object of progress,
// achievements and counters kept with the current player) and the memory of
// languages from which the start-up chooses the interface language.

#include <functional>
#include <string>

#include "engine/game/OGame.h"

class OCGame : public OGame {
 public:
  static inline const std::string keySysLastLanguage = "iSysLastLanguege";

  // The configured language, used for prLang while there is no player yet.
  static inline std::function<std::string()> configLanguage;

  OCGame();

  // The current player's record, created as an empty object when missing,
  // so that a writer always has one; null only without a current player.
  rt::Value loadData();
  // Makes the object the player record (the same object, not a copy);
  // nothing without a current player. Does not write the save file.
  void saveData(rt::Value record);

  // The language last applied for this player; the configured language
  // ("en" when none) without a player. Setting needs a player.
  std::string prLang() const;
  void prLang(const std::string& lang);

  // The device language seen at the last start at which it changed; "en"
  // when none is stored (stored as "en" when a player exists). Setting
  // needs a player. Neither writes the save file.
  std::string prSysLang();
  void prSysLang(const std::string& lang);

  // The start-up choice of the interface language from the device's first
  // preferred language; validate maps a language to one the game has
  // (unknown ones to "en"). Run before the player is selected.
  std::string ChooseLanguage(const std::string& deviceLanguage,
                             const std::function<std::string(const std::string&)>& validate);

  // Custom values of the start counter and the daily bonus.
  static inline const std::string keyAppCounter = "app_counter";
  static inline const std::string keyDaysLastPlay = "days_last_play";
  static inline const std::string keyDayShowBonus = "day_show_bonus";
  static constexpr double kDayMs = 86400000;

  // The daily-bonus flag; reading clears it. Only AnalyseDailyBonus sets it,
  // and nothing in this game runs that.
  bool IsShowDailyBonus();

  // One more start of this version of the application: the entry of the
  // version (UI::sVersion with every "." as "_") in the custom record
  // "app_counter" goes up by 1 (a missing one counts from 0); writes the save file.
  void addCounter();
  // True when this version has more than 2 starts counted. A missing entry
  // is created at 0 (and the save file written).
  bool isShowPlayHaven();

 protected:
  void DefaultInitLocalScores() override {}

  // Decides the daily bonus from the dates of the last two plays (OGame::Now):
  // a play within a day of the last one that falls on the calendar day after
  // the day last marked sets the flag. Clears the flag first; each date it
  // stores writes the save file.
  void AnalyseDailyBonus();

 private:
  bool dailyBonus_ = false;
};
