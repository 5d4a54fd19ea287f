#pragma once
// The analytics facade: static operations over one backend. Until the
// service set-up has given it a backend, every operation does nothing.
//
//   OStatisticSystem::init<OStatisticFlurryANDROID>(&game, analyticsKey);
//   OStatisticSystem::clickPlayButton();                  // "play_started", once a run
//   OStatisticSystem::customEvent("InGame", rt::makeRecord({{"Event", "undo"}}));
//
// A backend is a subclass that overrides the instance hooks (on...); in this
// class they do nothing, except getProperty and setProperty, which read and
// write the stored statistics record "statistic_config" of the game record.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Value.h"

class OGame;

class OStatisticSystem {
 public:
  // What a backend needs of an analytics client. Calls may throw; the
  // backend catches and traces them.
  class Client {
   public:
    virtual ~Client() = default;
    virtual void startSession() = 0;
    virtual void endSession() = 0;
    // `parameters`: a record of named text or number values (may be null).
    virtual void logEvent(const std::string& name, const rt::Value& parameters) = 0;
    // The application key that startSession uses; without one a client starts no session.
    virtual void setApplicationKey(const std::string& key) {}
    // The rest of what the service takes; nothing in the game sends these.
    virtual void logError(const std::string& errorId, const std::string& message) {}
    virtual void setAppVersion(const std::string& version) {}
    virtual void setUserId(const std::string& id) {}
    virtual void startTimedEvent(const std::string& name) {}
    virtual void endTimedEvent(const std::string& name) {}
  };

  // The name of the stored statistics record in the game record's custom data.
  static inline const std::string statisticConfig = "statistic_config";

  // Engine-internal (dunmarsh_internal): the type texts of the click and
  // window operations.
  static inline const std::string typeOptions = "options";
  static inline const std::string typeMoregames = "moregames";
  static inline const std::string typePlay = "play";
  static inline const std::string typeBannerInMoregames = "banner_in_moregames";

  explicit OStatisticSystem(OGame* game = nullptr) : game_(game) {}
  virtual ~OStatisticSystem() = default;

  // Creates the backend T(game, applicationKey); a later call replaces it.
  template <class T>
  static void init(OGame* game, const std::string& applicationKey) {
    setBackend(std::make_shared<T>(game, applicationKey));
  }
  // Engine-internal: the backend itself (null: none, every operation does nothing).
  static void setBackend(std::shared_ptr<OStatisticSystem> backend);
  static OStatisticSystem* backend();

  // Engine-internal (dunmarsh_internal): a backend that hands the session and
  // the custom events straight to `client`, without the event vocabulary;
  // null removes the backend.
  static void setClient(std::shared_ptr<Client> client);
  static bool isInit();

  static void clickPlayButton();
  static void clickOptionsButton();
  static void clickMoregamesButton();
  static void clickBannerInMoregames(int gameId, int position);
  static void showedMoregamesWindow();
  // With the configuration's platform id.
  static void gameLoaded(const std::string& language);
  static void languageChanged(const std::string& language);
  // Hands the event to the backend; reports no failure.
  static void customEvent(const std::string& name, const rt::Value& parameters = nullptr, int intervalMs = 0);

  // Engine-internal (dunmarsh_internal): the application shell ends the
  // session at every deactivation and starts one at every activation.
  static void pauseSession();
  static void resumeSession();

  // The stored statistics record: the value under `name`, null when absent
  // or without a game record. Reading a save file without the record stores
  // an empty one (and writes the save file).
  virtual rt::Value getProperty(const std::string& name);
  // Sets one key of the record and writes the save file; nothing without a game record.
  virtual void setProperty(const std::string& name, const rt::Value& value);

 protected:
  // The backend's hooks, empty here.
  virtual void onPauseSession() {}
  virtual void onResumeSession() {}
  // `extra`: the extra values of the click (the banner's game id and position).
  virtual void onClickButton(const std::string& type, const std::vector<rt::Value>& extra) {}
  virtual void onShowedWindow(const std::string& type) {}
  virtual void onHidedWindow(const std::string& type) {}
  virtual void onGameLoaded(int platformId, const std::string& language) {}
  virtual void onLanguageChanged(const std::string& language) {}
  virtual void onCustomEvent(const std::string& name, const rt::Value& parameters, int intervalMs) {}

  OGame* game() const { return game_; }

 private:
  // Runs `f` on the backend, if any, tracing what it throws.
  static void withBackend(const char* what, const std::function<void(OStatisticSystem&)>& f);
  OGame* game_;
};
