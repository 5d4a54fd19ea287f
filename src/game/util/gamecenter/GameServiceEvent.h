/*
 * Carries the outcome of a service request as a type string plus two optional texts. A client
 * picks the type when it answers, and listeners registered for that string read the id or the
 * reason from the event. SGameCenterGoogle sorts the types into successes and failures and
 * subscribes one handler to each group.
 */
#pragma once
// An answer of the online game service, delivered on a later frame.
#include <string>

#include "runtime/core/Event.h"

class GameServiceEvent : public rt::Event {
 public:
  static constexpr const char* SIGN_IN_SUCCEEDED = "gameServiceSignInSucceeded";
  static constexpr const char* SIGN_IN_FAILED = "gameServiceSignInFailed";
  static constexpr const char* ACHIEVEMENT_UNLOCKED = "gameServiceAchievementUnlocked";
  static constexpr const char* ACHIEVEMENT_UNLOCK_FAILED = "gameServiceAchievementUnlockFailed";
  // Closing a view has a single type and no failed counterpart; SGameCenterGoogle hears it through
  // its failure handler.
  static constexpr const char* ACHIEVEMENTS_VIEW_DISMISSED = "gameServiceAchievementsViewDismissed";
  static constexpr const char* SCORE_SUBMITTED = "gameServiceScoreSubmitted";
  static constexpr const char* SCORE_SUBMIT_FAILED = "gameServiceScoreSubmitFailed";
  static constexpr const char* LEADERBOARD_VIEW_DISMISSED = "gameServiceLeaderboardViewDismissed";
  // LocalGameService sends none of the types from here down, but SGameCenterGoogle subscribes to
  // them for the sake of other clients.
  static constexpr const char* ACHIEVEMENT_INCREMENTED = "gameServiceAchievementIncremented";
  static constexpr const char* ACHIEVEMENT_INCREMENT_FAILED = "gameServiceAchievementIncrementFailed";
  static constexpr const char* ACHIEVEMENT_REVEALED = "gameServiceAchievementRevealed";
  static constexpr const char* ACHIEVEMENT_REVEAL_FAILED = "gameServiceAchievementRevealFailed";
  static constexpr const char* ACHIEVEMENTS_LOADED = "gameServiceAchievementsLoaded";
  static constexpr const char* ACHIEVEMENTS_LOAD_FAILED = "gameServiceAchievementsLoadFailed";
  static constexpr const char* LEADERBOARD_LOADED = "gameServiceLeaderboardLoaded";
  static constexpr const char* LEADERBOARD_LOAD_FAILED = "gameServiceLeaderboardLoadFailed";
  static constexpr const char* SCORES_LOADED = "gameServiceScoresLoaded";
  static constexpr const char* SCORES_LOAD_FAILED = "gameServiceScoresLoadFailed";

  // A failure without an achievement passes an empty id to reach the reason, as the failed sign-in
  // does.
  explicit GameServiceEvent(std::string type, std::string achievementId = {}, std::string reason = {})
      : rt::Event(std::move(type)), achievementId(std::move(achievementId)), reason(std::move(reason)) {}

  std::string achievementId;  // the achievement an unlock answer is about
  std::string reason;         // why a request failed
};
