#include "app/OCGame.h"

#include <cctype>

OCGame::OCGame() : OGame(2, 5) {}

rt::Value OCGame::loadData() { return prPlayerData(); }

void OCGame::saveData(rt::Value record) {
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

std::string OCGame::ChooseLanguage(const std::string& deviceLanguage,
                                   const std::function<std::string(const std::string&)>& validate) {
  std::string lang;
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
