/*
 * Gives each facade operation a default that only traces its own name, so a derived facade that
 * overrides just some of them can still be created and called.
 */
#include "game/util/gamecenter/SGameCenter.h"

#include "engine/utils/OTrace.h"

namespace {
void mustOverride(const char* operation) {
  OTrace::write(std::string("[SGameCenter] ") + operation + " must be overridden");
}
}  // namespace

void SGameCenter::ShowLeaderBoardGameCenter() { mustOverride("ShowLeaderBoardGameCenter"); }
void SGameCenter::SendScoreToGameCenter(int) { mustOverride("SendScoreToGameCenter"); }
void SGameCenter::ShowAchievements() { mustOverride("ShowAchievements"); }
void SGameCenter::SendAchievements(const std::string&) { mustOverride("SendAchievements"); }
