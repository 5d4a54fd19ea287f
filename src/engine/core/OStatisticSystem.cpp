#include "engine/core/OStatisticSystem.h"

#include <exception>
#include <utility>

#include "engine/utils/OTrace.h"

namespace {
std::shared_ptr<OStatisticSystem::Client>& client() {
  static std::shared_ptr<OStatisticSystem::Client> c;
  return c;
}

template <class F>
void safely(const char* what, F&& f) {
  if (!client()) return;
  try {
    f(*client());
  } catch (const std::exception& e) {
    OTrace::write(std::string("OStatisticSystem.") + what + ": " + e.what());
  }
}
}  // namespace

void OStatisticSystem::setClient(std::shared_ptr<Client> c) { client() = std::move(c); }
bool OStatisticSystem::isInit() { return client() != nullptr; }

void OStatisticSystem::pauseSession() {
  safely("pauseSession", [](Client& c) { c.endSession(); });
}

void OStatisticSystem::resumeSession() {
  safely("resumeSession", [](Client& c) { c.startSession(); });
}

void OStatisticSystem::customEvent(const std::string& name, const rt::Value& parameters) {
  safely("customEvent", [&](Client& c) { c.logEvent(name, parameters); });
}
