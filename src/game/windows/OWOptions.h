#pragma once
// The options: the sound and music switches (checked means silent) and the
// buttons to the reset of progress, the language list and the credits, which
// open over the dimmed options. Controls act on the click after the press.
#include <memory>

#include "engine/interface/OButton.h"
#include "engine/interface/ODialog.h"
#include "engine/interface/elements/SCheckBoxBitmap.h"
#include "game/windows/HostedWindow.h"
#include "runtime/display/MouseEvent.h"

class OWOptions : public HostedWindow<ODialog> {
 public:
  using HostedWindow::HostedWindow;

  std::shared_ptr<rt::DisplayObject> bg;
  std::shared_ptr<SCheckBoxBitmap> iSound, iMusic;
  std::shared_ptr<OButton> iBack, iProfile, iLanguage, iCredits;

  void Init() override;
  void Free() override;

 protected:
  void BindFields(OFieldTable& table) override;

 private:
  void OnClick(rt::MouseEvent& event);
  // Widens the right plate of the panel so that it holds the text buttons
  // with the margin it has at their narrowest.
  void fitButtonPlate();
  // Over the options: push the id and dim the options.
  void OpenOnTop(int id);
};
