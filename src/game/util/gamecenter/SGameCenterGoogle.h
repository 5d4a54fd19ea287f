#pragma once
// The online game service facade over the platform's client
// (GameServiceClient): signs the player in when the machine is connected,
// unlocks achievements while signed in, opens the achievements view (signing
// in first when needed). Calls that need a sign-in wait in a queue; each
// successful sign-in runs the first of them. Every answer of the service,
// success or failure, releases the global input lock.
//
// The achievements registry owns the one facade of the run and hears two
// things from it: each successful sign-in, and each confirmed unlock.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "game/util/gamecenter/GameServiceClient.h"
#include "game/util/gamecenter/GameServiceEvent.h"
#include "game/util/gamecenter/SGameCenter.h"
#include "game/util/gamecenter/StackFunction.h"

class SGameCenterGoogle : public SGameCenter {
 public:
  static constexpr const char* kLeaderboardId = "gnawbright_fewest_moves";

  // Runs the set-up, which asks for a sign-in when the machine is connected.
  SGameCenterGoogle();
  ~SGameCenterGoogle() override;
  SGameCenterGoogle(const SGameCenterGoogle&) = delete;
  SGameCenterGoogle& operator=(const SGameCenterGoogle&) = delete;

  void ShowLeaderBoardGameCenter() override;
  void SendScoreToGameCenter(int score) override;
  void ShowAchievements() override;
  // Unlocks the id when the player is signed in at this moment; otherwise
  // only traces. Errors of the platform client reach the caller.
  void SendAchievements(const std::string& aID) override;

  // Asks for a sign-in; onDone gets the player's id at the next successful
  // sign-in, onFail runs when no sign-in could even be asked for.
  void Authenticate(std::function<void(const std::string&)> onDone, std::function<void()> onFail);

  std::function<void()> onSignedIn;
  std::function<void(const std::string& id)> onAchievementUnlocked;

  bool supported() const { return sSupported; }
  bool setUp() const { return mIsInited; }
  size_t queuedCalls() const { return mFunctionSteck.size(); }

 protected:
  // Supported, connected and signed in.
  bool checkAuthenticateUser();

 private:
  void Setup();
  void Subscribe();
  void Unsubscribe();
  bool signedIn() const;
  void ShowLeaderBoard(bool forceSignIn);
  void OnSuccess(GameServiceEvent& e);
  void OnFailure(GameServiceEvent& e);

  bool sSupported = false;
  bool mIsInited = false;
  std::function<void(const std::string&)> onAuthDone_;
  std::function<void()> onAuthFail_;
  std::deque<StackFunction> mFunctionSteck;
  std::shared_ptr<GameServiceClient> client_;
};
