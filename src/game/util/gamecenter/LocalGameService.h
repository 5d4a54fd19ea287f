#pragma once
// The online game service as it exists on this desktop: a local stand-in
// that does the service's work here. Sign-in succeeds while the machine is
// connected; unlocked achievement ids are kept in a small file in the
// storage directory, replaced atomically at each new unlock; the
// achievements view is a window over the stage listing every achievement of
// the game's achievements file with its state. Every answer is an event on
// a later frame.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/util/gamecenter/GameServiceClient.h"
#include "game/util/gamecenter/GameServiceEvent.h"
#include "runtime/io/Xml.h"

class LocalGameServiceView;

class LocalGameService : public GameServiceClient {
 public:
  static constexpr const char* kStoreName = "game-service-achievements.txt";
  static constexpr const char* kPlayerId = "local-player";

  // One achievement as the view lists it.
  struct Entry {
    std::string id;
    std::string title;
  };

  // Reads the ids unlocked in earlier runs from `storeName`.
  explicit LocalGameService(std::string storeName = kStoreName);
  ~LocalGameService() override;

  void requestSignIn() override;
  bool isSignedIn() const override { return signedIn_; }
  std::string playerId() const override { return signedIn_ ? kPlayerId : ""; }
  void unlockAchievement(const std::string& id) override;
  // Throws without a stage to show it on.
  void showAchievements() override;
  // There are no leaderboards here: a score is taken and forgotten, and the
  // leaderboard view closes at once.
  void submitScore(const std::string& leaderboard, int score) override;
  void showLeaderboard(const std::string& leaderboard) override;

  const std::set<std::string>& unlocked() const { return unlocked_; }
  // The open achievements view, or null.
  const std::shared_ptr<LocalGameServiceView>& view() const { return view_; }
  // Every achievement of the achievements file in file order, with a title.
  static std::vector<Entry> catalogue(const rt::XmlNode& achievements);

 private:
  void answer(std::string type, std::string id = {}, std::string reason = {});
  void closeView();

  std::string storeName_;
  bool signedIn_ = false;
  std::set<std::string> unlocked_;
  std::shared_ptr<LocalGameServiceView> view_;
};
