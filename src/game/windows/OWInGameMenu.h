#pragma once
// The pause menu over the game screen: it names the level, keeps all sound
// muted while it is open, and offers Resume, Levels, Skip Level, Main Menu
// and Solution. Buttons act on the click after the release. Skipping records
// a finish without stars and starts the next level at once; nothing is saved.
// When it is reactivated after the solution dialog granted a solution it
// closes itself, so the game screen below plays the solution.
#include <memory>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/windows/HostedWindow.h"
#include "runtime/display/MouseEvent.h"

class OWInGameMenu : public HostedWindow<OWindow> {
 public:
  // Mutes the sound and writes the level title into row 0 of `rows`.
  OWInGameMenu(rt::Value rows, std::shared_ptr<GameHost> host);

  std::shared_ptr<OButton> iResume, iLevels, iSkipLevel, iMenu, iSolution;
  // The middle of the text buttons' column, in design units.
  static constexpr double kColumnMiddle = 250;
  // The mute state before the menu opened; back when it is freed.
  bool tempMute = false;
  std::shared_ptr<rt::DisplayObject> bg;

  void Init() override;
  void Free() override;
  using OWindow::prActive;
  void prActive(bool v) override;

 protected:
  void BindFields(OFieldTable& table) override;

 private:
  void centreColumn();
  void OnClick(rt::MouseEvent& event);
  void SkipLevel();
};
