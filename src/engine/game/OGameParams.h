/*
 * Wraps a shared record in typed accessors. Getters read the stored value at each call and setters
 * write straight into the record, so nothing is cached and two wrappers around one record see each
 * other's changes. No ranges are checked here, so callers keep the counters sensible.
 */
#pragma once
// One player's record for one game mode: counters, a saved game and the
// game's own open record (iExtended).

#include <optional>
#include <string>

#include "runtime/core/Value.h"

class OGameParams {
 public:
  static inline const std::string CLASS_ALIAS = "OGameParamsClass";
  static void registerClassAlias();

  // Takes the record unchecked; the accessors dereference it, so it must not be null.
  explicit OGameParams(rt::Record r) : r_(std::move(r)) {}
  static OGameParams create();

  const rt::Record& record() const { return r_; }
  int iLevel() const { return r_->get("iLevel").toInt(); }
  void iLevel(int v) { r_->set("iLevel", v); }
  int iScore() const { return r_->get("iScore").toInt(); }
  void iScore(int v) { r_->set("iScore", v); }
  int iLevelScore() const { return r_->get("iLevelScore").toInt(); }
  void iLevelScore(int v) { r_->set("iLevelScore", v); }
  int iCGamesStart() const { return r_->get("iCGamesStart").toInt(); }
  void iCGamesStart(int v) { r_->set("iCGamesStart", v); }
  int iCGamesEnd() const { return r_->get("iCGamesEnd").toInt(); }
  void iCGamesEnd(int v) { r_->set("iCGamesEnd", v); }
  // nullopt: no saved game.
  std::optional<std::string> iSavedGame() const {
    // Only null means no saved game; an empty string comes back as a saved game.
    rt::Value v = r_->get("iSavedGame");
    return v.isNull() ? std::nullopt : std::optional<std::string>(v.toString());
  }
  void iSavedGame(const std::optional<std::string>& v) { r_->set("iSavedGame", v ? rt::Value(*v) : rt::Value()); }
  rt::Value iExtended() const { return r_->get("iExtended"); }
  void iExtended(rt::Value v) { r_->set("iExtended", std::move(v)); }

 private:
  rt::Record r_;
};
