#pragma once
// The game screen: one level of the progress registry's current level. The
// board stands on the left, the cat, the door and the head-up display (level,
// moves, undo, restart, menu, solution) on the right. The cat is built on the
// first frame step, its gaping clip is drawn over the next few, and then the
// board is built; from then on the root's own
// background is out of the display tree until the screen is freed.
//
// The board's events set the cat's mood and the hints: "play" makes it watch,
// "deadEnd" makes it cry, shows the dead-end hint and pulses the undo button,
// "win" makes it rejoice, "gape" (idle) makes it yawn. Once every mouse has
// stopped after the win, the finish runs (a star burst, the door, the food
// of the first mouse flying into the cat, the cat eating; skipped by a tap,
// and left out when clips are not pre-rendered), then the result is recorded
// and the results screen replaces this one.
//
// States: ST_BEFORE_LOADING, ST_LOADING, ST_PLAY (the board is built on
// entering it), ST_ANIMATION_END (the finish), ST_WAIT_CAT_EAT (the last food
// has landed), ST_WIN (the result recorded, miResult pushed).
//
// prVisible is a plain flag here: setting it false only tells the window
// switch to free the screen. While a dialog is on top the screen is inactive
// and the cat hidden; when it becomes active again with a solution granted
// by the solution dialog, it demonstrates the solution until a tap.
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/OBitmap.h"
#include "engine/interface/OWindow.h"
#include "game/board/Slevel.h"
#include "game/windows/HostedWindow.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/Tween.h"

class AnimationScale;
class CatGame;
class FinalAnimation;
class OField;

class OWGame : public HostedWindow<OWindow> {
 public:
  static constexpr int ST_BEFORE_LOADING = 0;
  static constexpr int ST_LOADING = 1;
  static constexpr int ST_PLAY = 2;
  static constexpr int ST_ANIMATION_END = 3;
  static constexpr int ST_WIN = 4;
  static constexpr int ST_WAIT_CAT_EAT = 5;
  // Frames of the cat's gaping clip drawn per displayed frame while loading
  // (a few milliseconds each).
  static constexpr int kGapeFramesPerStep = 8;

  // The picture class of the level's food (the first of its list), which
  // the cat gapes for; null when the game has no food pictures.
  static rt::Value FoodOf(const Slevel& level);
  // Queues the cat's gaping clip for the current level's food in the clip
  // cache, so that opening that level first costs no frame of drawing.
  static void WantClips(GameHost& host);

  OWGame(rt::Value rows, std::shared_ptr<GameHost> host);
  ~OWGame() override;

  void Init() override;
  void Free() override;
  void OnEnterFrame(rt::Event& event) override;
  using OWindow::State;
  void State(int state) override;
  bool prActive() const override { return OWindow::prActive(); }
  void prActive(bool v) override;
  bool prVisible() const override { return visibleFlag_; }
  void prVisible(bool v) override { visibleFlag_ = v; }

  // The in-game menu on top (the device keys call it while playing).
  void showInGameMenu();
  // Makes a two-frame clip behave as a button: frame 1 at rest, frame 2 while
  // pressed; its children take no pointer. Returns the clip.
  static std::shared_ptr<rt::MovieClip> asButton(std::shared_ptr<rt::MovieClip> clip);

  std::optional<Slevel> lvl;
  std::shared_ptr<OField> field;
  std::shared_ptr<CatGame> catGame;
  rt::Value classEat;
  std::shared_ptr<rt::DisplayObjectContainer> bgObjects;
  std::shared_ptr<rt::MovieClip> door;
  // The hint box: wide, and squarer for the side of a wide screen.
  std::shared_ptr<rt::DisplayObject> bgHelpInfo, bgHelpSide, textHelp;
  std::shared_ptr<rt::Sprite> blockerSprite;
  std::shared_ptr<AnimationScale> animationScale;
  bool reloadClicked = false;
  std::shared_ptr<OBitmap> iSolutionHeader, iLevelHeader, iMovesHeader, iLoading;

  std::shared_ptr<rt::DisplayObject> bottleSolution;
  std::shared_ptr<FinalAnimation> finalAnimation;
  std::vector<std::shared_ptr<rt::Timer>> timeOuts;
  std::vector<std::shared_ptr<rt::Tween>> tweens;

  std::shared_ptr<rt::Sprite> bgLayer, fieldLayer, particleLayer, animLayer, doorLayer, catLayer, levelHelpLayer;

 protected:
  void BindFields(OFieldTable& table) override;
  void Constructed() override;

 private:
  // Pixels of the wide-screen margin on one side.
  double margin() const;
  void buildPictures();
  void fillDisplay();
  void listenDisplay(bool on);
  void addBottle();
  void createImageEat();
  void addCat();
  void createField();
  struct HelpPlace {
    std::shared_ptr<rt::DisplayObject> box;
    double scale = 0, x = 0, y = 0;  // the box's scale and its place on the screen
  };
  HelpPlace helpPlace() const;
  void showMiniHelp(const std::string& text);
  void hideHelp();
  void stopPulse();
  void gape();
  void useSolution();
  void beginAnimation();
  void addParticle();
  void moveItem();
  void complete();
  void armOneShot(const char* type, bool& armed, void (OWGame::*handler)(rt::MouseEvent&));
  void disarmOneShots();
  void disarmSkip();

  // Board and cat events.
  void onCat_Play(rt::Event& e);
  void onCat_Cry(rt::Event& e);
  void onCat_Win(rt::Event& e);
  void onWinStep(rt::Event& e);
  void onCat_Gape(rt::Event& e);
  void onGapeClick(rt::Event& e);
  // Taps and presses.
  void onHideCatAngry(rt::MouseEvent& e);
  void onHideHelp(rt::MouseEvent& e);
  void onUndoClick(rt::MouseEvent& e);
  void onReloadClick(rt::MouseEvent& e);
  void onMenuClick(rt::MouseEvent& e);
  void onSolutionClick(rt::MouseEvent& e);
  void onBlockerClick(rt::MouseEvent& e);
  void onEatAnimationSkip(rt::MouseEvent& e);
  void onDoorFrame(rt::Event& e);
  void finishAnimation(rt::Event& e);

  std::shared_ptr<rt::DisplayObject> child(const char* name) const;

  bool visibleFlag_ = true;
  bool catHideArmed_ = false;
  bool helpHideArmed_ = false;
  bool skipArmed_ = false;
  bool completed_ = false;
  bool bgTaken_ = false;
  int doorStop_ = 1;
};
