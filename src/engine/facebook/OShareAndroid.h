#pragma once
// The sharing variant of the game's build, over the social-sharing client
// (OSocialClient; on the desktop the web share pages).
//
// Facebook: offline, the player gets the offline dialog in the device's
// language (English for a language without texts) and nothing else happens.
// Online, the global input lock is taken (with its blocker); a player who is
// not signed in is asked to sign in, the share waits in a queue for the
// signed-in answer and the lock is released at once; a signed-in player's
// share opens the dialog and the lock is held until the client's next answer
// or for at most 1000 ms. Twitter makes no connectivity test: the lock is
// taken, the tweet sheet opens and the same release rule applies.
//
// Each signed-in answer runs only the oldest waiting share; a cancelled or
// failed sign-in leaves its share waiting for the next signed-in answer.
//
// E-mail opens the client's composer (no recipient, the body as HTML) and
// the share to all opens the system's share sheet titled "Share"; the
// facade holds the lock for both (see OShare).
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/facebook/OShare.h"

namespace rt {
class Event;
class Timer;
}  // namespace rt
class OSocialClient;

class OShareAndroid : public OShare {
 public:
  static inline const std::string permissions = "user_games_activity,friends_games_activity";

  struct OfflineTexts {
    const char* code;
    const char* title;
    const char* body;
  };
  static const std::vector<OfflineTexts>& offlineTexts();
  // The row of the language code; "en" for a code without one.
  static const OfflineTexts& offlineTextsFor(const std::string& code);
  static inline const std::string shareSheetTitle = "Share";

  ~OShareAndroid() override;

  // Called once when a share fails (offline, cancelled or failed sign-in),
  // and cleared with the completion call-back then. Nothing in the game sets them.
  std::function<void()> errorCallback;
  std::function<void()> completeCallback;

  size_t waitingShares() const { return queue_.size(); }

 protected:
  void shareByFacebookImpl(const std::string& applicationId, std::shared_ptr<FacebookPost> post) override;
  void shareByTwitterImpl(const std::string& message, const std::string& picture) override;
  void shareByEmailImpl(const std::string& subject, const std::string& body, const std::string& picture) override;
  void shareByAllImpl(const std::string& subject, const std::string& body) override;

 private:
  std::weak_ptr<OShareAndroid> weakSelf();
  void ensureClient();
  void startReleaseTimer();
  void errorPath();
  void onFacebookEvent(rt::Event& e);
  void onTwitterEvent(rt::Event& e);

  std::string applicationId_;
  std::shared_ptr<FacebookPost> pending_;
  std::shared_ptr<OSocialClient> client_;
  std::vector<std::shared_ptr<rt::Timer>> timers_;
  std::shared_ptr<rt::Timer> newestTimer_;
  std::deque<std::function<void()>> queue_;
};
