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

  // The daily-bonus flag; reading clears it. Nothing sets it in this game.
  bool IsShowDailyBonus();

 protected:
  void DefaultInitLocalScores() override {}

 private:
  bool dailyBonus_ = false;
};
