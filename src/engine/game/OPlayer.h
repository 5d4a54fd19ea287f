#pragma once
// A stored player: name, codes, current mode, per-mode records, own score
// table and last applied language.

#include <optional>
#include <string>

#include "engine/game/OGameParams.h"
#include "engine/game/OScoresTable.h"
#include "runtime/core/Value.h"

class OPlayer {
 public:
  static inline const std::string CLASS_ALIAS = "OPlayerClass";
  static void registerClassAlias();

  explicit OPlayer(rt::Record r) : r_(std::move(r)) {}
  static bool isPlayer(const rt::Value& v) { return v.isRecord() && v.record()->className == CLASS_ALIAS; }
  // A fresh OGameParams per mode and a fresh score table; iRNDFactor is a
  // random whole number from 0 to rndFactor - 1.
  static OPlayer create(const std::string& name = "", const std::string& uniqueCode = "",
                        const std::string& password = "", int modes = 1, int tableSize = 10, int rndFactor = 10,
                        const std::string& lang = "en");

  const rt::Record& record() const { return r_; }
  std::string iName() const { return r_->get("iName").toString(); }
  std::string iUniqueCode() const { return text("iUniqueCode"); }
  void iUniqueCode(const std::string& s) { r_->set("iUniqueCode", s); }
  int iMode() const { return r_->get("iMode").toInt(); }
  void iMode(int m) { r_->set("iMode", m); }
  // A secret: kept in the save file as the player record has always held it,
  // but never traced or shown.
  std::string iPassword() const { return text("iPassword"); }
  void iPassword(const std::string& s) { r_->set("iPassword", s); }
  int iRNDFactor() const { return r_->get("iRNDFactor").toInt(); }
  std::string iLang() const { return text("iLang"); }
  void iLang(const std::string& s) { r_->set("iLang", s); }
  // The player's own score table; nullopt when the record lacks one.
  std::optional<OScoresTable> iScoreTable() const {
    rt::Value t = r_->get("iScoreTable");
    return t.isRecord() ? std::optional<OScoresTable>(OScoresTable(t.record())) : std::nullopt;
  }
  // The record of the current mode, nullopt when that mode has none.
  std::optional<OGameParams> currentParams() const;

 private:
  rt::Record r_;
  std::string text(const char* field) const;  // "" for null
};
