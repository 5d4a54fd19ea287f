#pragma once
// The warning before a reset of progress, over the options. Yes leads on to
// the confirmation in its place; No returns to the options.
#include <memory>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "game/windows/HostedWindow.h"

class OWResetProgress : public HostedWindow<OWindow> {
 public:
  using HostedWindow::HostedWindow;

  std::shared_ptr<OButton> iYes, iNo;

  void Init() override;
  void OnPress(rt::Event* event, const rt::Value& object) override;

 protected:
  void BindFields(OFieldTable& table) override;
};
