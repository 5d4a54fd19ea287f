#pragma once
// The root: the application shell of the game. At construction it puts the
// preloader on the stage; when the content is in, its Init sets the services
// up once, chooses the language and builds the screen (background, window
// layer), draws the clips it keeps for the run under the splash and opens
// the story comic. From then on it switches windows by the window-id stack
// on every frame step, answers the device keys, and saves the progress: at
// every window switch when it has changed, when the application is left,
// and when it ends (Close, whatever holds the input lock). A save that
// fails, and a damaged save file that made the game start afresh, are told
// to the player once a run in a message box.
//
// Screens do not hold the root: each window gets the root's host (AppHost,
// made once by Host()) at construction and asks through it:
//   host_->Push(WindowIds::miSelectPack);  // push an id
//   prVisible(false);   // ... and be replaced by it, or
//   prActive(false);    // ... and have it open on top
//   host_->CloseAllWindows();
//
// The window switch: while the current window animates nothing happens;
// once it is hidden it is removed and freed and the next id is popped and
// opened; once it is merely inactive the popped id opens on top of it. The
// window-id table (WindowFactory) says which window an id opens and which id
// is pushed right after it; tests put their own maker in iCreateWindow.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/game/OGame.h"
#include "engine/interface/OApplication.h"

class GameHost;
class OSprite;
class Preloader;
namespace rt {
class KeyboardEvent;
class TextField;
}  // namespace rt

class Coilrun : public OApplication {
 public:
  // Key codes of the device keys and the desktop keys that stand for them.
  static constexpr unsigned kKeyBack = 16777238;
  static constexpr unsigned kKeyMenu = 16777234;
  static constexpr unsigned kKeySearch = 16777247;
  static constexpr unsigned kKeyEnter = 13;
  static constexpr unsigned kKeyEscape = 27;
  static constexpr unsigned kKeyF1 = 112;
  // How long the back key is held before the close countdown opens, and then
  // before the application ends.
  static constexpr int kHoldCountdown = 3000;
  static constexpr int kHoldExit = 9000;

  // Set by the preloader once the content is loaded; until then Init, the
  // frame step and the activation work do nothing.
  static inline bool isStartGame = false;
  // The full-screen background under every window (the game screen takes it
  // off while its board shows and puts it back as the lowest child).
  static inline std::shared_ptr<rt::DisplayObject> bg;
  // Whether clips are pre-rendered with all their frames.
  static inline bool cacheEnabled = false;
  // The achievements' test-mode messages; shown only with showAchievements.
  static inline std::shared_ptr<rt::TextField> debugTF;
  // Clock marks (ms): total play time counts from totalTimeGame, the current
  // visit from sessionTimeGame; deactivateTime is the last handled leave,
  // kNotAway while the player is not away.
  static constexpr int32_t kNotAway = -1;
  static inline int32_t totalTimeGame = 0;
  static inline int32_t sessionTimeGame = 0;
  static inline int32_t deactivateTime = kNotAway;

  // The decimal text of value, left-padded with "0" to count characters.
  static std::string FORMAT_INT(int value, int count = 3);
  // The achievements registry's first use and its sign-in.
  static void createAchievementsInstance();
  // Ends the application as closing its window does.
  static void ExitApplication();
  // Back to the state of a program start (tests).
  static void ResetStatics();
  // Whether the player has been told this run of a failed save, or of a
  // damaged save file.
  static inline bool toldSaveFailed = false;
  static inline bool toldDamagedSave = false;

  Coilrun();
  ~Coilrun() override;

  // The start-up (see above); nothing before the start flag or without a
  // stage of non-zero size.
  void Init() override;
  // With no event the object is a window id, which is pushed.
  void OnPress(rt::Event* event, const rt::Value& object) override;
  void OnEnterFrame(rt::Event& event) override;
  // Frees every window of the layer; all but the topmost leave the layer at
  // once, the topmost is hidden so that the next frame step pops the next id.
  void CloseAllWindows();
  // The topmost child of the window layer when it is a window.
  std::shared_ptr<OWindow> getTopWindow() const;
  // Keys always reach the stage's listeners here, so there is no focus to give.
  void prActive(bool v) override { OApplication::prActive(v); }
  bool prActive() const override { return OApplication::prActive(); }

  // The id that opened a window of the layer (miMenu for the main menu);
  // -1 for none.
  int WindowId(const OWindow* window) const;

  bool iSystemInited = false;
  std::shared_ptr<OWindow> iWindow;
  std::shared_ptr<OSprite> iLayerWindow;
  bool iShowMoreGames = false;
  bool iKeyBackDown = false;
  bool iShowExitWnd = false;
  int32_t iTimer = 0;
  std::shared_ptr<Preloader> iPreloader;
  // Makes the window of an id; the window-id table's by default (tests put their own).
  std::function<std::shared_ptr<OWindow>(int id)> iCreateWindow;
  // What the game's windows ask of the application; made on first use.
  std::shared_ptr<GameHost> Host();

 protected:
  void RunConstruction() override;
  void OnMenuItem() override;
  void OnDeactivate(rt::Event* event) override;
  void OnActivate(rt::Event* event) override;
  void OnResize(rt::Event* event) override;
  void OnClose() override;

  void onSoftKey(rt::KeyboardEvent& event);
  void onSoftKeyUp(rt::KeyboardEvent& event);

 private:
  std::shared_ptr<GameHost> host_;
  static void TellTrouble(OGame::Trouble trouble, const std::string& detail);
  // Copies progress and achievement counters into the player record and
  // writes the save file (`always`), or writes it only when it changed.
  void SaveProgress(bool always);
  void SendExitEvent();
  // Whether clips are drawn once into bitmaps (all but the first iPad).
  static bool CacheWanted();
  void SystemSetup();
  void ChooseLanguage();
  void Build();
  void MakeDebugText();
  void OnBackKey();
  // What the game screen's showInGameMenu does: the in-game menu on top.
  void ShowInGameMenu();
  bool InGame() const;
  // Whether the game screen is on top with its board taking moves (not
  // loading, nor in the finish).
  bool BoardInPlay() const;
  void Forget(const OWindow* window);

  bool built_ = false;
  std::weak_ptr<rt::EventDispatcher> keysStage_;
  std::unordered_map<const OWindow*, int> windowIds_;
};
