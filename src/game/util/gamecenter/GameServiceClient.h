#pragma once
// What the game needs of the platform's client for the online game service:
// sign-in, the signed-in player, unlocking achievements, the achievements
// view and the leaderboard. Requests return at once; their answers arrive as
// GameServiceEvent on a later frame.
//
// The platform entry points are static: whether the service exists on this
// machine and creating the client. On the desktop the service is the local
// stand-in (LocalGameService), one for the run; install() puts another
// in its place (tests, another platform) or, with an empty factory, none.
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"

class GameServiceClient : public rt::EventDispatcher {
 public:
  using Factory = std::function<std::shared_ptr<GameServiceClient>()>;

  static bool isSupported();
  // The client; throws when it cannot be made.
  static std::shared_ptr<GameServiceClient> create();
  static void install(Factory factory);
  // Back to the desktop's local stand-in.
  static void installDefault();

  // Whether the machine has an active network interface besides loopback.
  static bool connected();

  virtual void requestSignIn() = 0;
  virtual bool isSignedIn() const = 0;
  virtual std::string playerId() const = 0;
  virtual void unlockAchievement(const std::string& id) = 0;
  // Throws when the view cannot be opened.
  virtual void showAchievements() = 0;
  virtual void submitScore(const std::string& leaderboard, int score) = 0;
  virtual void showLeaderboard(const std::string& leaderboard) = 0;
};
