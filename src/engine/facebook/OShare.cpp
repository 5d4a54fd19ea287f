/*
 * Passes each share to the single variant and, for e-mail and sheet shares, holds the global input
 * lock around the composer. The lock is taken before the variant's own code runs and is released
 * by a one-shot timer. Leaving the application stops that timer, and coming back starts a shorter
 * one.
 */
#include "engine/facebook/OShare.h"

#include <stdexcept>
#include <utility>

#include "engine/core/OGlobal.h"
#include "engine/utils/OTrace.h"
#include "runtime/core/Timer.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/DesktopServices.h"

OShare::~OShare() {
  if (lockTimer_) lockTimer_->stop();
}

std::shared_ptr<OShare>& OShare::slot() {
  static std::shared_ptr<OShare> s;
  return s;
}

OShare& OShare::variant() {
  init<OShare>();
  return *slot();
}

void OShare::shareByFacebook(const std::string& applicationId, std::shared_ptr<FacebookPost> post) {
  // The extra reference keeps the variant alive if release is called while the share is running.
  std::shared_ptr<OShare> keep = variant().shared_from_this();
  keep->shareByFacebookImpl(applicationId, std::move(post));
}

void OShare::shareByTwitter(const std::string& message, const std::string& picture) {
  std::shared_ptr<OShare> keep = variant().shared_from_this();
  keep->shareByTwitterImpl(message, picture);
}

void OShare::shareByEmail(const std::string& subject, const std::string& body, const std::string& picture) {
  std::shared_ptr<OShare> keep = variant().shared_from_this();
  keep->holdLock();
  keep->shareByEmailImpl(subject, body, picture);
}

void OShare::shareByAll(const std::string& subject, const std::string& body) {
  std::shared_ptr<OShare> keep = variant().shared_from_this();
  keep->holdLock();
  keep->shareByAllImpl(subject, body);
}

void OShare::clear() {
  // Reads the slot directly, so clearing before any share does not create a variant.
  if (slot()) slot()->clearImpl();
}

void OShare::release() { slot().reset(); }

void OShare::shareByEmailImpl(const std::string& subject, const std::string& body, const std::string&) {
  std::string error;
  if (!rt::DesktopServices::current().composeMail(subject, body, &error)) OTrace::write("OShare: " + error);
}

void OShare::holdLock() {
  OGlobal::Lock();
  // A new share starts with the full timeout, so a return still awaited from an earlier one must
  // not shorten it.
  releaseOnReturn_ = false;
  startReleaseTimer(releaseTimeout);
  // The stage listeners are added once and then serve later shares too.
  if (leave_.active()) return;
  if (rt::Stage* stage = OGlobal::prStage()) {
    try {
      leave_ = rt::ScopedListener(*stage, rt::Event::DEACTIVATE, this, &OShare::onLeave);
      back_ = rt::ScopedListener(*stage, rt::Event::ACTIVATE, this, &OShare::onReturn);
    } catch (const std::logic_error&) {
      // A stage that no shared_ptr holds sends no leaving to watch.
    }
  }
}

// Any earlier timer is stopped first, so only the newest one can unlock.
void OShare::startReleaseTimer(int ms) {
  if (lockTimer_) lockTimer_->stop();
  auto timer = std::make_shared<rt::Timer>(ms, 1);
  timer->addEventListener(rt::TimerEvent::TIMER_COMPLETE, [this](rt::Event&) { OGlobal::Unlock(); });
  timer->start();
  std::swap(lockTimer_, timer);
}

void OShare::onLeave(rt::Event&) {
  // With no timer running the lock has already been released, so there is nothing to postpone.
  // Leaving after 400 ms stops the 1000 ms timer, and the unlock then comes 200 ms after the
  // return.
  if (!lockTimer_ || !lockTimer_->running()) return;
  lockTimer_->stop();
  releaseOnReturn_ = true;
}

void OShare::onReturn(rt::Event&) {
  if (!releaseOnReturn_) return;
  releaseOnReturn_ = false;
  startReleaseTimer(returnRelease);
}
