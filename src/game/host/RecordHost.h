#pragma once
// The host's record: the game record's stored volumes and its save file,
// the run's progress registry and achievements, the root's clock marks of
// play time, and what the screens tell analytics.
//
//   auto& packs = record.Packs();
//   packs.getCurrentLevel()->levelComplete({stars, moves});
//   record.Achieved().addSuperSolution();
//   record.Analytics("end_level", rt::makeRecord({{"stars", stars}}));
//   record.SoundVolume(0);   // stored, and the save file written
#include <cstdint>
#include <string>

#include "runtime/core/Value.h"

class Achievements;
class PacksManagerCustom;

class RecordHost {
 public:
  virtual ~RecordHost() = default;

  // The game record's stored volumes; setting stores and writes the save file.
  virtual double SoundVolume() = 0;
  virtual void SoundVolume(double v) = 0;
  virtual double MusicVolume() = 0;
  virtual void MusicVolume(double v) = 0;
  // Writes the save file; whether the write succeeded.
  virtual bool SaveCache() = 0;
  // The root's clock marks of total and per-visit play time (ms); null when
  // nothing keeps them.
  virtual int32_t* TotalTimeMark() = 0;
  virtual int32_t* SessionTimeMark() = 0;

  // The progress registry (packs, levels, stars, solutions) and the
  // achievements, one each for the run.
  virtual PacksManagerCustom& Packs() = 0;
  virtual Achievements& Achieved() = 0;

  // Analytics: a custom event by name with its parameters (null for none);
  // a press on one of the menu's own buttons; the language the player chose.
  enum class MenuButton { Play, Options, MoreGames };
  virtual void Analytics(const std::string& name, const rt::Value& parameters = nullptr) = 0;
  virtual void MenuButtonClicked(MenuButton button) = 0;
  virtual void LanguageChanged(const std::string& language) = 0;
  // "btn_click" with the button's type.
  void ButtonClickEvent(const std::string& type);
};
