/*
 * Keeps the factory and the one client it makes in a function-local static, built at first use
 * whatever the order of static initialisation.
 */
#include "engine/facebook/OSocialClient.h"

#include <utility>

#include "engine/facebook/OWebShareClient.h"

namespace {
struct State {
  OSocialClient::Factory factory = [] { return std::make_shared<OWebShareClient>(); };
  std::shared_ptr<OSocialClient> client;
};
State& state() {
  static State s;
  return s;
}
}  // namespace

bool OSocialClient::isSupported() { return static_cast<bool>(state().factory); }

std::shared_ptr<OSocialClient> OSocialClient::shared() {
  State& s = state();
  if (!s.client && s.factory) s.client = s.factory();
  return s.client;
}

void OSocialClient::install(Factory factory) {
  state().factory = std::move(factory);
  // Dropped so that the next shared() asks the new factory; holders of the old client keep theirs.
  state().client.reset();
}

void OSocialClient::installDefault() { state() = State(); }
