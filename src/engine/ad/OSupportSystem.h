#pragma once
// The engine's support service: it owns the cross-promotion window and keeps
// the support counters in the player record.
//
// Set-up, once at start:
//   OSupportSystem::setAdConfiguration(makeMoreGames, UI::sGameId, UI::strGameName,
//                                      OAdPlatform::ANDROID, UI::sGamesUrl);
//   OSupportSystem::setMainConfiguration(root, UI::iGAME);   // stamps "version" in the save file
//
// showMoreGames (the shell on leaving, the root, the main menu's button)
// sends "ad_showed", makes the window with the game's name, locks the
// application (its frame step stops, its windows take no input) and puts the
// window above it, on the application's parent. hideMoreGames (the window's
// close, Play or back) hides the window; on the window's next frame it is
// removed and freed and the application unlocked. At most one window exists:
// asking again while one is held, even hidden, does nothing, unless the held
// one has lost its stage.
//
// Facade of static operations over one instance; init replaces the
// instance with a subclass that overrides the on... operations.

#include <functional>
#include <memory>
#include <string>

class OApplication;
class OGame;
class OIObject;

namespace rt {
class Event;
class EventDispatcher;
}  // namespace rt

class OSupportSystem : public std::enable_shared_from_this<OSupportSystem> {
 public:
  // Makes the cross-promotion window for the game's name.
  using WindowFactory = std::function<std::shared_ptr<OIObject>(const std::string& gameName)>;
  // Starts the cross-promotion ad list: game id, platform id, server URL, ad language.
  using AdListStart = std::function<void(int, int, const std::string&, const std::string&)>;

  static inline bool autoShowMoreGames = true;
  static inline const std::string keyVersion = "version";

  virtual ~OSupportSystem() = default;

  // Replaces the instance (its configuration is the new instance's own).
  static void init(std::shared_ptr<OSupportSystem> instance);

  // Sets the configuration's platform id, starts the ad list (through
  // adListStart, when one is given) and keeps the window factory and the name.
  static void setAdConfiguration(WindowFactory windowClass, int gameId, const std::string& gameName, int platformId,
                                 const std::string& serverUrl, const std::string& adLanguage = "");
  // Binds the application and the game record, stores the version as the
  // custom item "version" and writes the save file.
  static void setMainConfiguration(OApplication* application, OGame* game, const std::string& version = "1.0.0");

  // Opens the cross-promotion window unless it is not configured or one is held.
  static void showMoreGames();
  static void hideMoreGames();
  // The window held (open, or hidden and not yet freed), or null.
  static std::shared_ptr<OIObject> moreGamesWindow();

  // How the ad list is started; the ad list's owner installs it.
  static inline AdListStart adListStart;

  // With a bound game record that has a current player: reads the level
  // counter "countLevelsPlayed" from the player record (storing 0 when it
  // is missing, which also creates the record) and raises it to the
  // record's level when that is higher. Failures are ignored.
  static void check();

  // The game record the checks look at (bound by the service set-up); none at start.
  static void gameInstance(OGame* game);
  // Unbinds that record if it is the bound one; a record calls it as it
  // goes away, so the checks never read a freed record.
  static void forgetGame(const OGame* game);

  static inline const std::string keyCountLevelsPlayed = "countLevelsPlayed";

 protected:
  virtual void onShowMoreGames();
  virtual void onHideMoreGames();
  // The frame poll of the open window: once it is hidden, stop polling,
  // remove it from its parent, free it, forget it and unlock the application.
  virtual void moreGamesEnterFrame(rt::Event& event);
  // Removes the held window from its parent, frees it, forgets it and
  // unlocks the application.
  void releaseWindow();

  // The bound application, or null once it has gone away.
  OApplication* application() const;

  // Held weakly: the application may be freed before the service is.
  std::weak_ptr<rt::EventDispatcher> _applicationInstance;
  // The application the open window locked.
  std::weak_ptr<rt::EventDispatcher> _lockedApplication;
  std::string _moreGamesGameName;
  WindowFactory _moreGamesWindowClass;
  std::shared_ptr<OIObject> _moreGamesWindowInstance;

 private:
  static OSupportSystem& instance();
  static std::shared_ptr<OSupportSystem>& _instance();
  static OGame*& game();
};
