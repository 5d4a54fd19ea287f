/*
 * Keeps one process-wide factory behind the static calls, so installing another changes what later
 * create calls return while clients already handed out stay as they are.
 */
#include "game/util/gamecenter/GameServiceClient.h"

#include <stdexcept>

#include "game/util/gamecenter/LocalGameService.h"
#include "runtime/platform/DesktopServices.h"

namespace {

GameServiceClient::Factory defaultFactory() {
  // Creating the client again hands out the same stand-in.
  return [shared = std::shared_ptr<GameServiceClient>()]() mutable {
    if (!shared) shared = std::make_shared<LocalGameService>();
    return shared;
  };
}

GameServiceClient::Factory& factory() {
  // Built on first use, so the factory is ready even for a call made while another file's statics
  // are being initialised.
  static GameServiceClient::Factory f = defaultFactory();
  return f;
}

}  // namespace

bool GameServiceClient::isSupported() { return static_cast<bool>(factory()); }

std::shared_ptr<GameServiceClient> GameServiceClient::create() {
  // The emptiness test comes first because calling an empty std::function throws bad_function_call
  // instead of the runtime_error below.
  std::shared_ptr<GameServiceClient> client = factory() ? factory()() : nullptr;
  if (!client) throw std::runtime_error("the game service client could not be created");
  return client;
}

void GameServiceClient::install(Factory f) { factory() = std::move(f); }

void GameServiceClient::installDefault() { factory() = defaultFactory(); }

bool GameServiceClient::connected() {
  for (const rt::NetworkInterface& i : rt::DesktopServices::current().networkInterfaces())
    if (i.active && i.name != "lo") return true;
  return false;
}
