/*
 * Keeps one promotion window over a locked application and undoes both from a frame poll. Opening
 * runs the installed factory, locks the application, attaches the window and listens to its
 * frames; closing merely clears visibility, which the poll notices and turns into a release. Both
 * set-up calls must come first, since opening does nothing without a factory and a live
 * application. The bound game record sits outside the replaceable instance, so it survives init.
 */
#include "engine/ad/OSupportSystem.h"

#include <utility>

#include "engine/core/OConfiguration.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/game/OGame.h"
#include "engine/interface/OApplication.h"
#include "engine/interface/OIObject.h"
#include "runtime/core/Event.h"

std::shared_ptr<OSupportSystem>& OSupportSystem::_instance() {
  static std::shared_ptr<OSupportSystem> s = std::make_shared<OSupportSystem>();
  return s;
}

OSupportSystem& OSupportSystem::instance() { return *_instance(); }

// Null installs a plain default service, so the holder is never empty and instance() can
// dereference it unchecked.
void OSupportSystem::init(std::shared_ptr<OSupportSystem> value) {
  _instance() = value ? std::move(value) : std::make_shared<OSupportSystem>();
}

OGame*& OSupportSystem::game() {
  static OGame* g = nullptr;
  return g;
}

void OSupportSystem::gameInstance(OGame* g) { game() = g; }

// The comparison matters when a new record is bound before the old one goes away: the old one's
// call then leaves the new binding alone.
void OSupportSystem::forgetGame(const OGame* g) {
  if (game() == g) game() = nullptr;
}

// The temporary lock ends on return, so the pointer does not keep the application alive; use it at
// once and don't store it.
OApplication* OSupportSystem::application() const {
  return static_cast<OApplication*>(_applicationInstance.lock().get());
}

void OSupportSystem::setAdConfiguration(WindowFactory windowClass, int gameId, const std::string& gameName,
                                        int platformId, const std::string& serverUrl, const std::string& adLanguage) {
  OConfiguration::setPlatformId(platformId);
  // A starter installed after this call is not run for it.
  if (adListStart) adListStart(gameId, platformId, serverUrl, adLanguage);
  instance()._moreGamesWindowClass = std::move(windowClass);
  instance()._moreGamesGameName = gameName;
}

void OSupportSystem::setMainConfiguration(OApplication* application, OGame* g, const std::string& version) {
  instance()._applicationInstance = application ? application->weak_from_this() : std::weak_ptr<rt::EventDispatcher>();
  gameInstance(g);
  if (g) g->SetCustomData(keyVersion, version);  // writes the save file
}

void OSupportSystem::showMoreGames() {
  // The local copy keeps the service alive if the handler replaces it through init.
  std::shared_ptr<OSupportSystem> keep = _instance();
  keep->onShowMoreGames();
}

void OSupportSystem::hideMoreGames() {
  std::shared_ptr<OSupportSystem> keep = _instance();
  keep->onHideMoreGames();
}

std::shared_ptr<OIObject> OSupportSystem::moreGamesWindow() { return instance()._moreGamesWindowInstance; }

void OSupportSystem::onShowMoreGames() {
  OApplication* app = application();
  if (!_moreGamesWindowClass || !app) return;
  if (_moreGamesWindowInstance) {
    // A window that went away with the stage it stood on can be closed
    // by nobody: let go of it rather than refuse every opening after it.
    if (_moreGamesWindowInstance->stage()) return;
    releaseWindow();
  }
  OStatisticSystem::showedMoregamesWindow();
  std::shared_ptr<OIObject> window = _moreGamesWindowClass(_moreGamesGameName);
  if (!window) return;
  _moreGamesWindowInstance = window;
  app->Lock();
  // Remembered separately because setMainConfiguration may bind another application while the
  // window is open.
  _lockedApplication = _applicationInstance;
  if (auto* parent = app->parent()) parent->addChild(window);
  window->addEventListener(rt::Event::ENTER_FRAME, this, &OSupportSystem::moreGamesEnterFrame);
}

void OSupportSystem::onHideMoreGames() {
  if (_moreGamesWindowInstance) _moreGamesWindowInstance->prVisible(false);
}

void OSupportSystem::moreGamesEnterFrame(rt::Event&) {
  if (_moreGamesWindowInstance && !_moreGamesWindowInstance->prVisible()) releaseWindow();
}

void OSupportSystem::releaseWindow() {
  // This reference keeps the window alive through detaching and Free, after the parent and the
  // member let go.
  std::shared_ptr<OIObject> window = _moreGamesWindowInstance;
  if (!window) return;
  window->removeEventListener(rt::Event::ENTER_FRAME, this, &OSupportSystem::moreGamesEnterFrame);
  if (auto* parent = window->parent()) parent->removeChild(window.get());
  window->Free();
  _moreGamesWindowInstance.reset();
  // Only the application the window locked, if it is still there.
  if (auto locked = _lockedApplication.lock()) static_cast<OApplication*>(locked.get())->Unlock();
  _lockedApplication.reset();
}

void OSupportSystem::check() {
  try {
    OGame* g = game();
    if (!g || g->prPlayerName().empty()) return;
    rt::Value data = g->prPlayerData();
    if (!data.isRecord()) return;
    const rt::Record& record = data.record();
    rt::Value counter = record->get(keyCountLevelsPlayed);
    if (counter.isNull()) {
      counter = 0;
      record->set(keyCountLevelsPlayed, counter);
    }
    // The counter only rises: stored 7 with level 9 becomes 9, while level 5 leaves 7.
    if (g->prLevel() > counter.toInt()) record->set(keyCountLevelsPlayed, g->prLevel());
  } catch (...) {
    // The support counters never stop the game.
  }
}
