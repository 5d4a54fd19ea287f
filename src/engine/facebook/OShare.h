#pragma once
// The sharing facade: static operations over one variant. The first variant
// given stays for the run; sharing before any was given makes this base
// class the variant, whose Facebook, Twitter and share-sheet shares do
// nothing and whose e-mail share opens the mail program with a "mailto:"
// link (subject and body percent-encoded whole, so that no text can add a
// header or change the link; the picture cannot go with it).
//
// An e-mail share and a share through the system's sheet take the global
// input lock while the composer opens: it is released after releaseTimeout
// ms, or, when the application is left before then, returnRelease ms after
// it is back, so the lock outlasts the composer's own window.
//
//   OShare::init<OShareAndroid>();
//   OShare::shareByFacebook(Partner::iFacebookAppId, post);
//   OShare::shareByTwitter("I gained 3 stars ...");
//   OShare::shareByEmail("Gnawbright", "I gained 3 stars ...");
#include <memory>
#include <string>

#include "engine/facebook/FacebookPost.h"
#include "runtime/core/ScopedListener.h"

namespace rt {
class Event;
class Timer;
}  // namespace rt

class OShare : public std::enable_shared_from_this<OShare> {
 public:
  static constexpr int releaseTimeout = 1000;
  static constexpr int returnRelease = 200;

  virtual ~OShare();

  template <class T>
  static void init() {
    if (!slot()) slot() = std::make_shared<T>();
  }
  // `post` null: none.
  static void shareByFacebook(const std::string& applicationId, std::shared_ptr<FacebookPost> post);
  static void shareByTwitter(const std::string& message, const std::string& picture = "");
  // `picture` empty: none.
  static void shareByEmail(const std::string& subject, const std::string& body, const std::string& picture = "");
  static void shareByAll(const std::string& subject, const std::string& body);
  static void clear();

  // Forgets the variant, so that the next init chooses again (tests).
  static void release();

 protected:
  virtual void shareByEmailImpl(const std::string& subject, const std::string& body, const std::string& picture);
  virtual void shareByFacebookImpl(const std::string& applicationId, std::shared_ptr<FacebookPost> post) {}
  virtual void shareByAllImpl(const std::string& subject, const std::string& body) {}
  virtual void shareByTwitterImpl(const std::string& message, const std::string& picture) {}
  virtual void clearImpl() {}

 private:
  static std::shared_ptr<OShare>& slot();
  static OShare& variant();

  // The lock of an e-mail or sheet share and its release rule.
  void holdLock();
  void startReleaseTimer(int ms);
  void onLeave(rt::Event&);
  void onReturn(rt::Event&);

  std::shared_ptr<rt::Timer> lockTimer_;
  bool releaseOnReturn_ = false;
  rt::ScopedListener leave_, back_;
};
