/*
 * Turns the game's calls into requests on the shared client, and the client's events into
 * callbacks. Setup fetches the client and subscribes to the types of the two lists below; it runs
 * at construction and again before each achievement or score is sent, so a newly installed client
 * is picked up. A call made while signed out is dropped or put in mFunctionSteck, from which
 * OnSuccess takes it after a sign-in.
 */
#include "game/util/gamecenter/SGameCenterGoogle.h"

#include <stdexcept>

#include "engine/core/OGlobal.h"
#include "engine/utils/OTrace.h"

namespace {

using E = GameServiceEvent;

constexpr const char* kSuccesses[] = {E::SIGN_IN_SUCCEEDED,       E::ACHIEVEMENT_UNLOCKED, E::SCORE_SUBMITTED,
                                      E::ACHIEVEMENT_INCREMENTED, E::ACHIEVEMENT_REVEALED, E::ACHIEVEMENTS_LOADED,
                                      E::LEADERBOARD_LOADED,      E::SCORES_LOADED};
// The two dismissals stand here although nothing failed: OnFailure traces them and releases the
// input lock, which is all a closed view needs.
constexpr const char* kFailures[] = {E::SIGN_IN_FAILED,
                                     E::ACHIEVEMENT_UNLOCK_FAILED,
                                     E::ACHIEVEMENTS_VIEW_DISMISSED,
                                     E::SCORE_SUBMIT_FAILED,
                                     E::LEADERBOARD_VIEW_DISMISSED,
                                     E::ACHIEVEMENT_INCREMENT_FAILED,
                                     E::ACHIEVEMENT_REVEAL_FAILED,
                                     E::ACHIEVEMENTS_LOAD_FAILED,
                                     E::LEADERBOARD_LOAD_FAILED,
                                     E::SCORES_LOAD_FAILED};

void trace(const std::string& line) { OTrace::write("[SGameCenterGoogle] " + line); }

}  // namespace

SGameCenterGoogle::SGameCenterGoogle() { Setup(); }

// The client is shared and can outlive the facade, so listeners bound to this object must be
// removed first.
SGameCenterGoogle::~SGameCenterGoogle() { Unsubscribe(); }

void SGameCenterGoogle::Subscribe() {
  for (const char* type : kSuccesses) client_->addEventListener(type, this, &SGameCenterGoogle::OnSuccess);
  for (const char* type : kFailures) client_->addEventListener(type, this, &SGameCenterGoogle::OnFailure);
}

void SGameCenterGoogle::Unsubscribe() {
  if (!client_) return;
  for (const char* type : kSuccesses) client_->removeEventListener(type, this, &SGameCenterGoogle::OnSuccess);
  for (const char* type : kFailures) client_->removeEventListener(type, this, &SGameCenterGoogle::OnFailure);
}

void SGameCenterGoogle::Setup() {
  sSupported = GameServiceClient::isSupported();
  if (!sSupported) {
    trace("the online game service is not supported on this platform");
    return;
  }
  std::shared_ptr<GameServiceClient> client;
  try {
    client = GameServiceClient::create();
  } catch (const std::exception& e) {
    trace(std::string("the client could not be created: ") + e.what());
    sSupported = false;
    return;
  }
  // When the factory returns another client, the old one must lose its listeners before client_ is
  // overwritten, as it cannot be reached through this facade afterwards.
  if (client != client_) {
    Unsubscribe();
    client_ = std::move(client);
  }
  Subscribe();  // a listener already subscribed stays subscribed once
  // Set before Authenticate is called, because Authenticate runs Setup while the flag is false and
  // the two would call each other without end.
  mIsInited = true;
  // Asking a signed-in player to sign in again would answer with a sign-in
  // that runs queued calls twice over; only a signed-out player is asked.
  if (!signedIn()) Authenticate({}, {});
}

bool SGameCenterGoogle::signedIn() const { return client_ && client_->isSignedIn(); }

void SGameCenterGoogle::Authenticate(std::function<void(const std::string&)> onDone, std::function<void()> onFail) {
  trace("try auth user.");
  onAuthDone_ = std::move(onDone);
  onAuthFail_ = std::move(onFail);
  if (!mIsInited) Setup();
  if (!sSupported) {
    if (onAuthFail_) onAuthFail_();
    return;
  }
  if (!GameServiceClient::connected()) {
    trace("no internet connection at user auth");
    if (onAuthFail_) onAuthFail_();
    return;
  }
  client_->requestSignIn();
  trace("waiting for auth...");
}

bool SGameCenterGoogle::checkAuthenticateUser() {
  if (!mIsInited) Setup();
  return sSupported && GameServiceClient::connected() && signedIn();
}

// The id is not queued. When the player is signed out, Setup has already tried to ask for a
// sign-in, but the caller has to send the id again afterwards.
void SGameCenterGoogle::SendAchievements(const std::string& aID) {
  Setup();
  if (!GameServiceClient::isSupported()) return;
  if (!client_) throw std::runtime_error("no game service client");
  if (!client_->isSignedIn()) {
    trace("Not signed in!");
    return;
  }
  client_->unlockAchievement(aID);
}

void SGameCenterGoogle::ShowAchievements() {
  if (!sSupported) return;
  if (!mIsInited) Setup();
  if (!client_) return;
  if (!client_->isSignedIn()) {
    trace("Not signed in!");
    // The queued call enters this method again once the player is signed in and then takes the
    // path below. It can hold a plain this because the queue is a member and goes with the facade.
    mFunctionSteck.push_back({[this](const std::vector<rt::Value>&) { ShowAchievements(); }, {}});
    client_->requestSignIn();
    return;
  }
  // The client throws when it cannot open the view, for instance without a stage; the error ends
  // here as a trace.
  try {
    client_->showAchievements();
  } catch (const std::exception& e) {
    trace(std::string("the achievements view could not be opened: ") + e.what());
  }
}

void SGameCenterGoogle::ShowLeaderBoardGameCenter() { ShowLeaderBoard(false); }

// Without forceSignIn a signed-out player gets nothing. With it the call is queued with false, so
// its later run cannot ask for another sign-in.
void SGameCenterGoogle::ShowLeaderBoard(bool forceSignIn) {
  if (!sSupported) return;
  if (!mIsInited) Setup();
  if (!client_) return;
  if (client_->isSignedIn()) {
    client_->showLeaderboard(kLeaderboardId);
  } else if (forceSignIn) {
    mFunctionSteck.push_back({[this](const std::vector<rt::Value>&) { ShowLeaderBoard(false); }, {}});
    client_->requestSignIn();
  }
}

void SGameCenterGoogle::SendScoreToGameCenter(int score) {
  Setup();
  if (!sSupported || !client_) return;
  if (!client_->isSignedIn()) {
    trace("Not signed in!");
    return;
  }
  client_->submitScore(kLeaderboardId, score);
}

void SGameCenterGoogle::OnSuccess(GameServiceEvent& e) {
  // Released before the callbacks run, so a lock that one of them takes is not undone here.
  OGlobal::Unlock();
  if (e.type() == GameServiceEvent::SIGN_IN_SUCCEEDED) {
    std::string id = client_ ? client_->playerId() : std::string();
    trace("auth player:" + id);
    if (onAuthDone_) {
      trace("got user " + id);
      // Moved out and cleared before the call, so the callback runs once and may itself call
      // Authenticate without its new callbacks being wiped.
      auto done = std::move(onAuthDone_);
      onAuthDone_ = nullptr;
      done(id);
    }
    // Queued calls run oldest first, one per sign-in, after the authentication callback and before
    // onSignedIn.
    if (!mFunctionSteck.empty()) {
      StackFunction call = mFunctionSteck.front();
      call.operation(call.arguments);
      mFunctionSteck.pop_front();
    }
    if (onSignedIn) onSignedIn();
    return;
  }
  if (e.type() == GameServiceEvent::ACHIEVEMENT_UNLOCKED) {
    trace("unlocked " + e.achievementId);
    if (onAchievementUnlocked) onAchievementUnlocked(e.achievementId);
    return;
  }
  // The remaining success types are only traced.
  trace(e.type());
}

// A failed sign-in leaves the queue as it is, so the waiting calls stay there for a later success.
void SGameCenterGoogle::OnFailure(GameServiceEvent& e) {
  trace(e.type() + ": " + e.reason);
  OGlobal::Unlock();
}
