#pragma once
// A score table: per mode, a list of OScoreParams kept highest score first,
// holding at most iMaxElements entries.

#include <optional>
#include <string>

#include "engine/game/OScoreParams.h"
#include "runtime/core/Value.h"

class OScoresTable {
 public:
  static inline const std::string CLASS_ALIAS = "OScoresTableClass";
  static void registerClassAlias();

  explicit OScoresTable(rt::Record r) : r_(std::move(r)) {}
  static OScoresTable create(int modes = 1, int tableSize = 10);

  const rt::Record& record() const { return r_; }
  int iMaxElements() const { return r_->get("iMaxElements").toInt(); }

  // True when the mode's table is empty or the score is at least the best.
  bool IsRecord(int mode, int score) const;
  // The best score, 0 when the table is empty.
  int GetRecord(int mode) const;
  // Enters the score when it qualifies; true when the table changed. Without
  // replace, a name keeps one entry, raised only by a score not below it.
  bool AddScore(const std::string& name, int score, int mode, int level, bool replace = false);
  std::optional<OScoreParams> GetScore(int mode, size_t index) const;
  void Clear(int mode);
  void SortOn(int mode);
  // Index of the first entry with that name, -1 when none.
  int FindByName(int mode, const std::string& name) const;

 private:
  rt::Record r_;
  rt::Array table(int mode) const;  // the mode's list, null for an unknown mode
};
