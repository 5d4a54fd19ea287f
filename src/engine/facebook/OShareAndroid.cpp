/*
 * Sends share requests to the social client under the global input lock. A Facebook share or a
 * tweet takes the lock, makes sure of the client and its listeners, sends the request and starts a
 * release timer; the client's answer or that timer lets go of the lock. A Facebook share without a
 * sign-in is kept in queue_ as a closure, which enters the same method again when the signed-in
 * event comes. Mail and the share sheet touch neither lock nor timer here.
 */
#include "engine/facebook/OShareAndroid.h"

#include <algorithm>
#include <utility>

#include "engine/core/OGlobal.h"
#include "engine/extension/networkinfo/AirNetworkInfo.h"
#include "engine/facebook/OSocialClient.h"
#include "engine/facebook/OSocialEvent.h"
#include "engine/interface/ONativeAlert.h"
#include "runtime/core/Timer.h"
#include "runtime/platform/DesktopServices.h"

const std::vector<OShareAndroid::OfflineTexts>& OShareAndroid::offlineTexts() {
  static const std::vector<OfflineTexts> rows = {
      {"en", "Failed to connect to the Internet.", "Please check Internet connection and try again later."},
      {"de", "Internet-Verbindung fehlgeschlagen.",
       "Bitte überprüfen Sie Internetverbindung und versuchen Sie es später erneut."},
      {"fr", "Connexion  échouée.", "Vérifiez votre Internet  connexion  et essayez de nouveau s’il vous plaît."},
      {"ru", "Не удалось подключиться к сети.", "Пожалуйста, проверьте настройки подключения и повторите попытку."},
      {"es", "Falló de conexión a internet.", "Comprueba la conexión a Internet y inténtalo de nuevo."},
  };
  return rows;
}

// The match is exact: "de" finds the German row, while a code with a region such as "de-AT" falls
// to the first row, so English must stay first in the table.
const OShareAndroid::OfflineTexts& OShareAndroid::offlineTextsFor(const std::string& code) {
  for (const OfflineTexts& row : offlineTexts())
    if (code == row.code) return row;
  return offlineTexts().front();
}

// The client is shared and can outlive this object, so each listener added in ensureClient() is
// taken off again over the same two arrays.
OShareAndroid::~OShareAndroid() {
  if (!client_) return;
  for (const char* kind : OSocialEvent::facebookKinds)
    client_->removeEventListener(kind, this, &OShareAndroid::onFacebookEvent);
  for (const char* kind : OSocialEvent::twitterKinds)
    client_->removeEventListener(kind, this, &OShareAndroid::onTwitterEvent);
}

// Closures hold the object weakly: those in queue_ are its own members, and a strong pointer there
// would keep it alive for good. The object must already be owned by a shared_ptr, or
// shared_from_this() throws.
std::weak_ptr<OShareAndroid> OShareAndroid::weakSelf() {
  return std::static_pointer_cast<OShareAndroid>(shared_from_this());
}

void OShareAndroid::shareByFacebookImpl(const std::string& applicationId, std::shared_ptr<FacebookPost> post) {
  applicationId_ = applicationId;
  pending_ = post;
  if (!OSocialClient::isSupported() || !post) return;
  // Tested ahead of the lock, so the offline way never takes it.
  if (!AirNetworkInfo::networkInfo().isConnected()) {
    if (ONativeAlert::isSupported()) {
      const OfflineTexts& texts = offlineTextsFor(rt::DesktopServices::current().systemInfo().language());
      ONativeAlert::showAlertOK(texts.title, texts.body, [self = weakSelf()] {
        if (auto s = self.lock()) s->errorPath();
      });
    } else {
      errorPath();
    }
    return;
  }
  OGlobal::Lock(true);
  ensureClient();
  client_->facebookInit(applicationId, "");
  if (!client_->isFacebookSignedIn()) {
    // Queued before the sign-in is requested, so the answer finds the share waiting. The closure
    // keeps its own copies of the id and the post pointer, and its run repeats the connectivity
    // and sign-in tests.
    queue_.push_back([self = weakSelf(), applicationId, post] {
      if (auto s = self.lock()) s->shareByFacebookImpl(applicationId, post);
    });
    client_->facebookSignIn(permissions);
    OGlobal::Unlock();
    return;
  }
  // The local value keeps the record alive while r refers into it.
  rt::Value record = post->getObject();
  const rt::Record& r = record.record();
  client_->facebookShareDialog(r->get("name").toString(), r->get("description").toString(), r->get("link").toString(),
                               r->has("picture") ? r->get("picture").toString() : "", r->get("actions"));
  pending_.reset();
  startReleaseTimer();
}

void OShareAndroid::shareByTwitterImpl(const std::string& message, const std::string& picture) {
  if (!OSocialClient::isSupported()) return;
  OGlobal::Lock(true);
  ensureClient();
  client_->tweet(message, picture);
  startReleaseTimer();
}

void OShareAndroid::shareByEmailImpl(const std::string& subject, const std::string& body, const std::string& picture) {
  if (!OSocialClient::isSupported()) return;
  ensureClient();
  client_->emailComposer(subject, "", body, true, picture);
}

void OShareAndroid::shareByAllImpl(const std::string& subject, const std::string& body) {
  if (!OSocialClient::isSupported()) return;
  ensureClient();
  client_->shareSheet(subject, body, shareSheetTitle);
}

// The early return keeps the listeners from being added twice. Callers test isSupported() first,
// since shared() gives null without a factory.
void OShareAndroid::ensureClient() {
  if (client_) return;
  client_ = OSocialClient::shared();
  for (const char* kind : OSocialEvent::facebookKinds)
    client_->addEventListener(kind, this, &OShareAndroid::onFacebookEvent);
  for (const char* kind : OSocialEvent::twitterKinds)
    client_->addEventListener(kind, this, &OShareAndroid::onTwitterEvent);
}

void OShareAndroid::startReleaseTimer() {
  // Timers that have run out are dropped here, never inside their own event.
  std::erase_if(timers_, [](const std::shared_ptr<rt::Timer>& t) { return !t->running(); });
  auto timer = std::make_shared<rt::Timer>(releaseTimeout, 1);
  timer->addEventListener(rt::TimerEvent::TIMER_COMPLETE, [this](rt::Event&) {
    OGlobal::Unlock();
    if (newestTimer_) newestTimer_->stop();
  });
  timers_.push_back(timer);
  newestTimer_ = timer;
  timer->start();
}

void OShareAndroid::errorPath() {
  if (errorCallback) {
    // Moved out and cleared before the call, so a callback may set new callbacks without having
    // them wiped afterwards. Without an error callback the completion callback stays set.
    std::function<void()> call = std::move(errorCallback);
    errorCallback = nullptr;
    completeCallback = nullptr;
    call();
  }
  OGlobal::Unlock();
}

void OShareAndroid::onFacebookEvent(rt::Event& e) {
  OGlobal::Unlock();
  const std::string& kind = e.type();
  if (kind == OSocialEvent::FB_SIGNED_IN) {
    // With a share waiting, the share runs in place of the completion callback.
    if (completeCallback && queue_.empty()) completeCallback();
    if (!queue_.empty()) {
      std::function<void()> oldest = queue_.front();
      oldest();
      // Removed from the front after its run, which is right even if the run queues itself again:
      // from A, B the run of A may give B, A.
      queue_.pop_front();
    }
    OGlobal::Unlock();
  } else if (kind == OSocialEvent::FB_SIGN_IN_CANCELLED || kind == OSocialEvent::FB_SIGN_IN_FAILED) {
    OGlobal::Unlock();
    errorPath();
  }
}

void OShareAndroid::onTwitterEvent(rt::Event&) { OGlobal::Unlock(); }
