#pragma once
// The main menu: the title, Play, Options, More games, the achievements view
// and the two share buttons, over a small idle scene: a cat at the left that
// snaps at the food a mouse drags across the top from time to time (and is
// pleased when tapped), and a bored mouse at the right. Buttons act on the
// click after their press. Shown and hidden at once.
//
// With the root's clip cache off the clips show their first frame only,
// no mouse runs across and a tap on the cat only sends its event.
#include <memory>
#include <vector>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/util/SMovieBitmap.h"
#include "game/windows/HostedWindow.h"
#include "runtime/core/Timer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/Tween.h"

class OWMenu : public HostedWindow<OWindow> {
 public:
  // Frames of one run of the dragging mouse.
  static constexpr int kDragFrames = 500;
  // How long Facebook ignores presses after the menu opens (ms).
  static constexpr int kFacebookDelay = 2000;
  // Queues the menu's clips to be drawn ahead, at the scale they will be
  // shown at (ClipCache), so that opening the menu draws none.
  static void WantClips(const std::shared_ptr<GameHost>& host);

  using HostedWindow::HostedWindow;

  std::shared_ptr<OButton> iPlay, iOptions, iMoreGames, iSendTwitter, iSendFaceBook, iGoogleGame;

  std::shared_ptr<rt::DisplayObject> bg;
  std::shared_ptr<rt::Sprite> catLayer;
  std::shared_ptr<SMovieBitmap> cat, catNya, mouseBored, dragMouse;
  std::shared_ptr<rt::Sprite> dragItems;
  std::shared_ptr<rt::Tween> tweenitemsX, tweenMouseX;
  // The upper bound of the first run's random delay and the pause between runs (ms).
  int timeDragMouse = 10000;
  bool catNotPlayedYet = false;
  std::vector<std::shared_ptr<rt::Timer>> timeOutIds;

  // Also the advertising facade's visible flag.
  void prVisible(bool v) override;
  bool prVisible() const override { return OWindow::prVisible(); }
  void prActive(bool v) override;
  bool prActive() const override { return OWindow::prActive(); }
  void OnEnterFrame(rt::Event& event) override;
  void Init() override;
  void Free() override;

  // One run of the dragging mouse.
  void startAnimationDrag();

 protected:
  void Constructed() override;
  void BindFields(OFieldTable& table) override;

 private:
  void addCat();
  void addBoredMouse();
  void addDragMouse();
  void OnClick(rt::MouseEvent& event);
  void onClickCat(rt::MouseEvent& event);
  void onMouseDragComplete(rt::Event& event);
  void StopDrag();
  // A timer of the menu, freed with it.
  void After(int ms, void (OWMenu::*then)(rt::Event&));
  void StartRun(rt::Event&) { startAnimationDrag(); }
  void EnableFacebook(rt::Event&);
};
