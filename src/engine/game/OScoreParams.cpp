#include "engine/game/OScoreParams.h"

#include <chrono>

#include "runtime/io/Amf3.h"

void OScoreParams::registerClassAlias() {
  rt::Amf3::registerClassAlias(CLASS_ALIAS, {{"iName", "iScore", "iLevel", "iTime"}, false});
}

OScoreParams OScoreParams::create(rt::Value name, int score, int level) {
  using namespace std::chrono;
  double now = static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
  return OScoreParams(
      rt::makeRecord({{"iName", std::move(name)}, {"iScore", score}, {"iLevel", level}, {"iTime", now}}, CLASS_ALIAS));
}
