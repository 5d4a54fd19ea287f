#pragma once
// The question whether to leave the game, over the main menu. Yes ends the
// application at once and saves nothing; No returns to the menu.
#include <memory>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"

class GameHost;

class OWExitConfirm : public OWindow {
 public:
  OWExitConfirm(rt::Value rows, std::shared_ptr<GameHost> host)
      : OWindow(std::move(rows)), host_(std::move(host)) {}

  std::shared_ptr<OButton> iYes, iNo;

  void Init() override;
  void OnPress(rt::Event* event, const rt::Value& object) override;

 protected:
  void BindFields(OFieldTable& table) override;
  std::shared_ptr<GameHost> host_;
};
