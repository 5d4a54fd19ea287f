#pragma once
// The language list over the options. Yes takes the selected language: when
// it is another one the texts and layout tables change, every window closes
// and the main menu opens in the new language; the same language, like No,
// simply returns to the options.
#include <memory>

#include "engine/interface/OButton.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/elements/OListBox.h"
#include "game/windows/HostedWindow.h"

class OWLanguage : public HostedWindow<OWindow> {
 public:
  using HostedWindow::HostedWindow;

  std::shared_ptr<OListBox> iListBox;
  std::shared_ptr<OButton> iYes, iNo;

  void Init() override;
  void OnPress(rt::Event* event, const rt::Value& object) override;

 protected:
  void BindFields(OFieldTable& table) override;

 private:
  void ChangeLanguage();
};
