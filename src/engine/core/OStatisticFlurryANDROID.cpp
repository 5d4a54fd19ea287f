/*
 * Connects the event logic to one client shared by all instances. Each forwarded call goes through
 * guarded, which fetches the client, makes it if needed, and keeps its exceptions from reaching
 * the game. The constructor passes the key and opens the session; pause and resume then end and
 * restart it on the same client.
 */
#include "engine/core/OStatisticFlurryANDROID.h"

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/OStatisticLogClient.h"
#include "engine/utils/OTrace.h"

namespace {
struct SharedClient {
  // Kept apart from the pointer so that a client deliberately set to null is not replaced by a new
  // one.
  bool made = false;
  std::shared_ptr<OStatisticSystem::Client> client;
};

SharedClient& shared() {
  static SharedClient s;
  return s;
}

void guarded(const std::function<void(OStatisticSystem::Client&)>& call) {
  // This local copy keeps the client alive for the call, even if setSharedClient replaces it
  // meanwhile. A throw skips the rest of the given function, and only std::exception is caught.
  std::shared_ptr<OStatisticSystem::Client> client = OStatisticFlurryANDROID::sharedClient();
  if (!client) return;
  try {
    call(*client);
  } catch (const std::exception& e) {
    OTrace::write(std::string("Error: ") + e.what());
  }
}
}  // namespace

OStatisticFlurryANDROID::OStatisticFlurryANDROID(OGame* game, std::string applicationKey)
    : OStatisticFlurry(game, std::move(applicationKey)) {
  // During construction this virtual call reaches this class's startSession; an override in a
  // class derived from it would not run.
  startSession(this->applicationKey());
}

std::shared_ptr<OStatisticSystem::Client> OStatisticFlurryANDROID::sharedClient() {
  SharedClient& s = shared();
  if (!s.made) {
    s.made = true;
    s.client = std::make_shared<OStatisticLogClient>();
  }
  return s.client;
}

void OStatisticFlurryANDROID::setSharedClient(std::shared_ptr<Client> client) {
  shared().made = true;
  shared().client = std::move(client);
}

void OStatisticFlurryANDROID::resetSharedClient() { shared() = SharedClient(); }

void OStatisticFlurryANDROID::startSession(const std::string& applicationKey) {
  guarded([&](Client& c) {
    // The key goes first, because the log client ignores startSession until it has one.
    c.setApplicationKey(applicationKey);
    c.startSession();
  });
}

void OStatisticFlurryANDROID::logEvent(const std::string& name, const rt::Value& parameters) {
  guarded([&](Client& c) { c.logEvent(name, parameters); });
}

void OStatisticFlurryANDROID::onPauseSession() {
  guarded([](Client& c) { c.endSession(); });
}

void OStatisticFlurryANDROID::onResumeSession() {
  // No key is sent here, so a client swapped in after construction has not received one from this
  // object.
  guarded([](Client& c) { c.startSession(); });
}

void OStatisticFlurryANDROID::logError(const std::string& errorId, const std::string& message) {
  guarded([&](Client& c) { c.logError(errorId, message); });
}

void OStatisticFlurryANDROID::setAppVersion(const std::string& version) {
  guarded([&](Client& c) { c.setAppVersion(version); });
}

void OStatisticFlurryANDROID::setUserId(const std::string& id) {
  guarded([&](Client& c) { c.setUserId(id); });
}

void OStatisticFlurryANDROID::startTimedEvent(const std::string& name, const rt::Value&) {
  guarded([&](Client& c) { c.startTimedEvent(name); });
}

void OStatisticFlurryANDROID::endTimedEvent(const std::string& name, const rt::Value&) {
  guarded([&](Client& c) { c.endTimedEvent(name); });
}
