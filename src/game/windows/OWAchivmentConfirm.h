#pragma once
// The notice that a pack's bonus needs every level of the pack finished with
// at least one star, over the level selection; Yes returns to it.
#include <memory>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/windows/HostedWindow.h"

class OWAchivmentConfirm : public HostedWindow<OWindow> {
 public:
  using HostedWindow::HostedWindow;

  std::shared_ptr<OButton> iYes;

  void Init() override;
  void OnPress(rt::Event* event, const rt::Value& object) override;

 protected:
  void BindFields(OFieldTable& table) override;
};
