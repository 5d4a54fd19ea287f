#pragma once
// One player's record for one game mode: counters, a saved game and the
// game's own open record (iExtended).

#include <string>

#include "runtime/core/Value.h"

class OGameParams {
 public:
  static inline const std::string CLASS_ALIAS = "OGameParamsClass";
  static void registerClassAlias();

  explicit OGameParams(rt::Record r) : r_(std::move(r)) {}
  static OGameParams create();

  const rt::Record& record() const { return r_; }
  int iLevel() const { return r_->get("iLevel").toInt(); }
  rt::Value iExtended() const { return r_->get("iExtended"); }
  void iExtended(rt::Value v) { r_->set("iExtended", std::move(v)); }

 private:
  rt::Record r_;
};
