#pragma once
// One entry of a score table: name, score, level and creation time.

#include <string>

#include "runtime/core/Value.h"

class OScoreParams {
 public:
  static inline const std::string CLASS_ALIAS = "OScoreParamsClass";
  static void registerClassAlias();

  explicit OScoreParams(rt::Record r) : r_(std::move(r)) {}
  // A new entry stamped with the records' date now (OGame::Now).
  static OScoreParams create(rt::Value name = {}, int score = 0, int level = 0);

  const rt::Record& record() const { return r_; }
  rt::Value iName() const { return r_->get("iName"); }
  int iScore() const { return r_->get("iScore").toInt(); }
  int iLevel() const { return r_->get("iLevel").toInt(); }
  double iTime() const { return r_->get("iTime").toNumber(); }

 private:
  rt::Record r_;
};
