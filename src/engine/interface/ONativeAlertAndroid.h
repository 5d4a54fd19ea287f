#pragma once
// The native dialogs of the game's build, through the dialog extension
// (NativeAlert): on the desktop, message boxes. The one-button dialog reads
// "OK"; the yes/no dialog has "Yes" (button 0) and "No" (button 1), and a box
// closed without either counts as no. The close dialog shows nothing.
#include "engine/interface/ONativeAlert.h"

class ONativeAlertAndroid : public ONativeAlert {
 protected:
  bool isSupportedImpl() override;
  void showAlertOKImpl(const std::string& title, const std::string& message, Callback onOK) override;
  void showAlertYESNOImpl(const std::string& title, const std::string& message, Callback onYes, Callback onNo) override;
};
