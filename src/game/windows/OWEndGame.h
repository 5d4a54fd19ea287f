#pragma once
// The end of the game, after the last level of the last pack: new levels to
// come, the achievements view and sharing of the total stars. A click
// anywhere else closes every window, so the main menu opens.
//
// Layout rows: iNewLevels, iGoogleGame, iSendTwitter, iSendFaceBook.
#include <memory>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/windows/HostedWindow.h"
#include "runtime/core/ScopedListener.h"
#include "runtime/display/MouseEvent.h"

class OWEndGame : public HostedWindow<OWindow> {
 public:
  using HostedWindow::HostedWindow;

  std::shared_ptr<OButton> iGoogleGame, iSendTwitter, iSendFaceBook;
  std::shared_ptr<rt::DisplayObject> iNewLevels;
  std::shared_ptr<rt::DisplayObject> bg;

  void Init() override;
  void Free() override;

 protected:
  void RunConstruction() override;
  void BindFields(OFieldTable& table) override;

 private:
  void OnAddedToStage(rt::Event& event);
  void OnClick(rt::MouseEvent& event);

  rt::ScopedListener stageClicks_;
};
