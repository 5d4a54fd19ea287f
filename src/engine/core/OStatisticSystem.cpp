/*
 * Passes the game's analytics calls to one replaceable backend and stores small properties in the
 * game's custom data. Every facade call runs through withBackend, which does nothing without a
 * backend and turns an exception into a trace line, so analytics cannot interrupt play that way.
 * The backend may be a full subclass set directly or a bare client wrapped in ClientBackend; both
 * share the same slot, so setting one replaces the other.
 */
#include "engine/core/OStatisticSystem.h"

#include <exception>
#include <utility>

#include "engine/core/OConfiguration.h"
#include "engine/game/OGame.h"
#include "engine/utils/OTrace.h"

namespace {
std::shared_ptr<OStatisticSystem>& slot() {
  // A function-local static is built on first use, so other static objects may call this while
  // they are being initialised.
  static std::shared_ptr<OStatisticSystem> b;
  return b;
}

// Hands session and custom events to a client as they come.
class ClientBackend : public OStatisticSystem {
 public:
  // The client must not be null, as the hooks use it unchecked; setClient makes this object only
  // for a real client.
  explicit ClientBackend(std::shared_ptr<Client> client) : client_(std::move(client)) {}

 protected:
  void onPauseSession() override { client_->endSession(); }
  void onResumeSession() override { client_->startSession(); }
  void onCustomEvent(const std::string& name, const rt::Value& parameters, int) override {
    client_->logEvent(name, parameters);
  }

 private:
  std::shared_ptr<Client> client_;
};
}  // namespace

void OStatisticSystem::setBackend(std::shared_ptr<OStatisticSystem> b) { slot() = std::move(b); }
OStatisticSystem* OStatisticSystem::backend() { return slot().get(); }

void OStatisticSystem::setClient(std::shared_ptr<Client> c) {
  // A null client clears the slot, whatever kind of backend was in it.
  setBackend(c ? std::make_shared<ClientBackend>(std::move(c)) : nullptr);
}
bool OStatisticSystem::isInit() { return slot() != nullptr; }

// The name in `what` only labels the trace, as in "OStatisticSystem.gameLoaded: " and the message.
// Exceptions not derived from std::exception pass through to the caller.
void OStatisticSystem::withBackend(const char* what, const std::function<void(OStatisticSystem&)>& f) {
  // Held for the call, so that a hook replacing the backend does not end it midway.
  std::shared_ptr<OStatisticSystem> b = slot();
  if (!b) return;
  try {
    f(*b);
  } catch (const std::exception& e) {
    OTrace::write(std::string("OStatisticSystem.") + what + ": " + e.what());
  }
}

void OStatisticSystem::clickPlayButton() {
  withBackend("clickPlayButton", [](OStatisticSystem& b) { b.onClickButton(typePlay, {}); });
}

void OStatisticSystem::clickOptionsButton() {
  withBackend("clickOptionsButton", [](OStatisticSystem& b) { b.onClickButton(typeOptions, {}); });
}

void OStatisticSystem::clickMoregamesButton() {
  withBackend("clickMoregamesButton", [](OStatisticSystem& b) { b.onClickButton(typeMoregames, {}); });
}

void OStatisticSystem::clickBannerInMoregames(int gameId, int position) {
  withBackend("clickBannerInMoregames", [&](OStatisticSystem& b) {
    // The order matters: OStatisticFlurry reads the first value as the id and the second as the
    // position.
    b.onClickButton(typeBannerInMoregames, {gameId, position});
  });
}

void OStatisticSystem::showedMoregamesWindow() {
  withBackend("showedMoregamesWindow", [](OStatisticSystem& b) { b.onShowedWindow(typeMoregames); });
}

void OStatisticSystem::gameLoaded(const std::string& language) {
  // The platform id is read inside the call, so it is fetched only when a backend exists, and an
  // exception from it is caught too.
  withBackend("gameLoaded", [&](OStatisticSystem& b) { b.onGameLoaded(OConfiguration::prPlatformId(), language); });
}

void OStatisticSystem::languageChanged(const std::string& language) {
  withBackend("languageChanged", [&](OStatisticSystem& b) { b.onLanguageChanged(language); });
}

void OStatisticSystem::customEvent(const std::string& name, const rt::Value& parameters, int intervalMs) {
  // Capturing by reference is enough, because withBackend runs the function before it returns.
  withBackend("customEvent", [&](OStatisticSystem& b) { b.onCustomEvent(name, parameters, intervalMs); });
}

void OStatisticSystem::pauseSession() {
  withBackend("pauseSession", [](OStatisticSystem& b) { b.onPauseSession(); });
}

void OStatisticSystem::resumeSession() {
  withBackend("resumeSession", [](OStatisticSystem& b) { b.onResumeSession(); });
}

// Reading can write: when the stored value is not a record, an empty one replaces it and is saved
// at once. Without a game the result is null.
rt::Value OStatisticSystem::getProperty(const std::string& name) {
  if (!game_) return nullptr;
  rt::Value record = game_->GetCustomData(statisticConfig);
  if (!record.isRecord()) {
    record = rt::makeRecord();
    game_->SetCustomData(statisticConfig, record);
    game_->SaveCache();
  }
  return record.record()->get(name);
}

void OStatisticSystem::setProperty(const std::string& name, const rt::Value& value) {
  if (!game_) return;
  rt::Value record = game_->GetCustomData(statisticConfig);
  // Makes its own record when there is none, so getProperty need not have run first.
  if (!record.isRecord()) record = rt::makeRecord();
  record.record()->set(name, value);
  game_->SetCustomData(statisticConfig, record);
  // Saves on every call, so several properties set in a row cost one save each.
  game_->SaveCache();
}
