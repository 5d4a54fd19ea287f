#pragma once
// The online game service facade's base: every operation only traces that a
// platform's facade must provide it.
#include <string>

class SGameCenter {
 public:
  virtual ~SGameCenter() = default;

  virtual void ShowLeaderBoardGameCenter();
  virtual void SendScoreToGameCenter(int score);
  virtual void ShowAchievements();
  virtual void SendAchievements(const std::string& aID);

 protected:
  bool iGameCenterAvailable = false;
};
