#pragma once
// The question whether to leave the game, over the main menu. Yes ends the
// application at once and saves nothing; No returns to the menu.
#include <memory>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/windows/HostedWindow.h"

class OWExitConfirm : public HostedWindow<OWindow> {
 public:
  using HostedWindow::HostedWindow;

  std::shared_ptr<OButton> iYes, iNo;

  void Init() override;
  void OnPress(rt::Event* event, const rt::Value& object) override;

 protected:
  void BindFields(OFieldTable& table) override;
};
