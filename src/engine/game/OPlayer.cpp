/*
 * Builds a new player's record tree and reads parts of it back. The tree nests one OGameParams
 * record per mode and one score table, and currentParams later picks a mode's record by iMode, so
 * the array index is the mode number.
 */
#include "engine/game/OPlayer.h"

#include <cmath>
#include <random>

#include "runtime/io/Amf3.h"

void OPlayer::registerClassAlias() {
  rt::Amf3::registerClassAlias(CLASS_ALIAS, {{"iName", "iUniqueCode", "iPassword", "iMode", "iRNDFactor", "iGParams",
                                              "iScoreTable", "iLang"},
                                             false});
}

OPlayer OPlayer::create(const std::string& name, const std::string& uniqueCode, const std::string& password, int modes,
                        int tableSize, int rndFactor, const std::string& lang) {
  // Static, so the generator is seeded once and successive players draw from one sequence.
  static std::mt19937 rng{std::random_device{}()};
  // The draw is scaled by rndFactor - 1 and rounded: with 10, a draw of 0.5 gives 4.5 and so 5.
  // The two end values, 0 and 9, come up half as often as the others.
  double random = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
  rt::Array params = rt::makeArray();
  for (int m = 0; m < modes; ++m) params->push(OGameParams::create().record());
  return OPlayer(rt::makeRecord({{"iName", name},
                                 {"iUniqueCode", uniqueCode},
                                 {"iPassword", password},
                                 {"iMode", 0},
                                 {"iRNDFactor", static_cast<int>(std::round(random * (rndFactor - 1)))},
                                 {"iGParams", params},
                                 {"iScoreTable", OScoresTable::create(modes, tableSize).record()},
                                 {"iLang", lang}},
                                CLASS_ALIAS));
}

std::optional<OGameParams> OPlayer::currentParams() const {
  rt::Value params = r_->get("iGParams");
  int mode = iMode();
  // A negative mode must stop here, as the cast below would turn it into a huge index.
  if (!params.isArray() || mode < 0) return std::nullopt;
  rt::Value p = params.array()->get(static_cast<size_t>(mode));
  if (!p.isRecord()) return std::nullopt;
  // The wrapper shares the stored record, so its setters change the player's own data.
  return OGameParams(p.record());
}

std::string OPlayer::text(const char* field) const {
  rt::Value v = r_->get(field);
  return v.isNull() ? std::string() : v.toString();
}
