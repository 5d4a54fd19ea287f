#pragma once
// The analytics backend's event logic: turns the facade's fixed operations
// into the game's named events with flat parameters and hands each one to
// logEvent, which a client binding overrides (empty here).
//
//   options / moregames click   -> "btn_click" {type}
//   first play click of the run -> "play_started"
//   banner in the more-games window -> "click_moregames" {id, position}
//   more-games window shown     -> "ad_showed" {type: "moregames"}
//   game loaded                 -> "game_loaded" {platform: 2 digits, language},
//                                  and the first start's "time_start" is stored
//   another language            -> "language_changed" {from, to}
//   custom events               -> as given
#include <string>
#include <vector>

#include "engine/core/OStatisticSystem.h"

class OStatisticFlurry : public OStatisticSystem {
 public:
  static inline const std::string keyTimeStart = "time_start";

  // Keeps the game record and the key; a binding starts its session with the
  // key once it is complete (its constructor calls startSession).
  OStatisticFlurry(OGame* game, std::string applicationKey);

  // Whole minutes since 1970-01-01 00:00 UTC, rounded to the nearest minute.
  static double minutesSinceEpoch(double msSinceEpoch);

  // The rest of the client binding's hooks, empty here. Nothing in the game
  // calls them; a binding overrides the ones its client serves.
  virtual void dispose() {}
  virtual void endTimedEvent(const std::string& name, const rt::Value& parameters = nullptr) {}
  virtual void logError(const std::string& errorId, const std::string& message) {}
  virtual void setAppVersion(const std::string& version) {}
  virtual void setLocation(double latitude, double longitude, double horizontalAccuracy, double verticalAccuracy) {}
  virtual void setUserAge(int age) {}
  virtual void setUserGender(const std::string& gender) {}
  virtual void setUserId(const std::string& id) {}
  virtual void startTimedEvent(const std::string& name, const rt::Value& parameters = nullptr) {}

 protected:
  void onClickButton(const std::string& type, const std::vector<rt::Value>& extra) override;
  void onShowedWindow(const std::string& type) override;
  void onGameLoaded(int platformId, const std::string& language) override;
  void onLanguageChanged(const std::string& language) override;
  void onCustomEvent(const std::string& name, const rt::Value& parameters, int intervalMs) override;

  // The client binding's hooks.
  virtual void startSession(const std::string& applicationKey) {}
  virtual void logEvent(const std::string& name, const rt::Value& parameters = nullptr) {}

  const std::string& applicationKey() const { return key_; }

 private:
  std::string key_;
  bool playReported_ = false;
  std::string language_;
};
