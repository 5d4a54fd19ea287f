/*
 * Forwards each static dialog call to the one variant in the slot, moving the callbacks along.
 */
#include "engine/interface/ONativeAlert.h"

#include <utility>

std::unique_ptr<ONativeAlert>& ONativeAlert::slot() {
  // Built on first use, so a call made before init finds the base variant and not a null pointer.
  // The returned reference lets init replace it.
  static std::unique_ptr<ONativeAlert> variant = std::make_unique<ONativeAlert>();
  return variant;
}

bool ONativeAlert::isSupported() { return slot()->isSupportedImpl(); }

void ONativeAlert::showAlertOK(const std::string& title, const std::string& message, Callback onOK) {
  slot()->showAlertOKImpl(title, message, std::move(onOK));
}

void ONativeAlert::showAlertCLOSE(const std::string& title, const std::string& message, Callback onClose) {
  slot()->showAlertCLOSEImpl(title, message, std::move(onClose));
}

void ONativeAlert::showAlertYESNO(const std::string& title, const std::string& message, Callback onYes, Callback onNo) {
  slot()->showAlertYESNOImpl(title, message, std::move(onYes), std::move(onNo));
}
