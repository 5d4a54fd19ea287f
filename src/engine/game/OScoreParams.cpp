/*
 * Builds a score entry whose time is read from OGame::Now at creation, so it follows whatever date
 * source is set there.
 */
#include "engine/game/OScoreParams.h"

#include "engine/game/OGame.h"
#include "runtime/io/Amf3.h"

void OScoreParams::registerClassAlias() {
  rt::Amf3::registerClassAlias(CLASS_ALIAS, {{"iName", "iScore", "iLevel", "iTime"}, false});
}

OScoreParams OScoreParams::create(rt::Value name, int score, int level) {
  return OScoreParams(
      rt::makeRecord({{"iName", std::move(name)}, {"iScore", score}, {"iLevel", level}, {"iTime", OGame::Now()}},
                     CLASS_ALIAS));
}
