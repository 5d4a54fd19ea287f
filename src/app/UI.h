#pragma once
// The game's one registry, all static: fixed settings, the flags that distant
// parts exchange, the window ids, the layout tables of the current language,
// the packaged assets and the game record. It initialises itself on first use
// of iGAME, an asset, a sound or ReInit (the root's service set-up is the
// first user, after the content has loaded and the file system is chosen).
//
//   OSound::PlaySound(UI::Sound("Click"));
//   auto bg = UI::Create("Universal_BG");          // a new instance every time
//   UI::iGAME->prMode(0);
//   auto w = OIObject::Create<OWExitConfirm>(UI::OWExitConfirm);
//
// Layout slots hold the tables of the layout class of the current language
// (LayoutClasses); a window keeps a reference to its slot's table, so cells
// that it writes stay there until the next ReInit replaces the tables.
#include <memory>
#include <string>
#include <vector>

#include "engine/multiplayer/IMultiplayer.h"
#include "engine/utils/OSoundClass.h"
#include "game/WindowIds.h"
#include "runtime/core/Value.h"

class OCGame;

namespace rt {
class DisplayObject;
class Sprite;
}  // namespace rt

// The window ids (UI::miMenu, ...) come from WindowIds.
class UI : public WindowIds {
 public:
  UI() = delete;

  // Settings.
  static inline std::string strGameName = "Gnawbright";
  static inline std::string sNamePlatform = "Android";
  static inline int sGameId = 417;
  static inline std::string sGamesUrl = "http://127.0.0.1:8631";
  // The application's version, shown in the credits and stamped in the save file.
  static inline std::string sVersion = "1.0.0";
  static inline bool sDebug = false;
  // The analytics application key.
  static inline std::string sAnalyticsKey = "GNW7Q2K9X4M8B3T6R1ZD";
  // Kept for the services that once read them; nothing reads them now.
  static inline std::string sServerUrl = "интернета нет";
  static inline std::string sGameSecureCode = "qmvtrwhdkpazcxnelu";
  static inline const std::string sURLSite = "https://gnawbright.example/apps";
  static inline std::string strSite = "gnawbright.example";
  static inline int sGameBannerId = 0;
  static inline int numResultsShow = 0;
  static inline bool moreGamesClicked = false;

  // Flags.
  static inline bool ShowInGameMenu = false;
  static inline bool SharePressed = false;
  static inline bool isQNX = false;
  static inline bool showAchievements = false;

  // Layout slots: null until ReInit.
  static inline rt::Value OWSelectPack;
  static inline rt::Value OWSelectLevel;
  static inline rt::Value OWExitConfirm;
  static inline rt::Value OWAchivmentConfirm;
  static inline rt::Value OWLanguageParam;
  static inline rt::Value OWBuySolution;
  static inline rt::Value OWCredits;
  static inline rt::Value OWResetProgress;
  static inline rt::Value OWResetProgressConfirm;
  static inline rt::Value OWComics;
  static inline rt::Value OWEndGame;
  static inline rt::Value OWInGameMenuParam;
  static inline rt::Value OWResults;
  static inline rt::Value OWMenu;
  static inline rt::Value OWCommingSoon;
  static inline rt::Value OWOptions;
  static inline rt::Value OWGameParam;
  static inline rt::Value OWCloseApp;
  static inline rt::Value OWBanner;
  // The slot names in registry order.
  static const std::vector<std::string>& SlotNames();
  // The slot of that name; null for a name that is no slot.
  static rt::Value* Slot(const std::string& name);

  // The multiplayer client slot; nothing fills it.
  static inline std::shared_ptr<IMultiplayer> iMP;

  // The game record, created on first use (it reads the save file and hands
  // the stored volumes to the sound system): UI::iGAME->prPlayerName().
  struct GameRecord {
    OCGame* operator->() const { return get(); }
    OCGame& operator*() const { return *get(); }
    OCGame* get() const;
  };
  static inline const GameRecord iGAME{};

  // A new instance of a packaged picture, clip or holder by member name
  // ("OFontCoilrun" gives a new font holder); null, with a trace, for a name
  // that names no asset.
  static std::shared_ptr<rt::DisplayObject> Create(const std::string& member);
  // The font holder's class (the one the layout factories draw with): each
  // instance is a sprite whose first child is a text field in the game's face.
  static const rt::Value& OFontCoilrun();
  // The four text-button skins, as picture classes (GL::Picture).
  static const rt::Value& ButtonText();
  // A registered sound by member; a class with no file (which plays nothing)
  // for a name that is no sound.
  static const OSoundClass& Sound(const std::string& member);
  // The sixteen sounds in registration order.
  static const std::vector<OSoundClass>& Sounds();

  // Applies the current language (SConfig::language): stores it as the
  // player's language, merges its texts into the string table and fills the
  // slots from its layout class.
  static void ReInit();

  // Runs the first-use initialisation now (the root's set-up calls it).
  static void Init();
  static bool IsInit();
  // Everything back to its state before first use (tests, a full restart).
  static void Reset();
};
