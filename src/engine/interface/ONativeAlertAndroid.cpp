/*
 * Shows native dialogs and turns the button index of their close event into the caller's
 * callbacks. Both dialogs go through show, which registers the close listener before it opens the
 * alert.
 */
#include "engine/interface/ONativeAlertAndroid.h"

#include <memory>
#include <utility>

#include "engine/extension/NativeAlert.h"
#include "engine/extension/NativeAlertEvent.h"

namespace {
// Shows the alert and calls `answer` with the pressed index once, at its first close.
void show(const std::string& title, const std::string& message, const std::string& closeLabel,
          const std::string& otherLabels, std::function<void(const std::string&)> answer) {
  auto alert = std::make_shared<NativeAlert>();
  // The listener needs its own key to remove itself, but the key is known only when
  // addEventListener returns. The listener therefore captures this shared cell, which the
  // assignment fills afterwards.
  auto key = std::make_shared<rt::ListenerKey>();
  NativeAlert* raw = alert.get();
  *key = alert->addEventListener(NativeAlertEvent::CLOSE, [raw, key, answer = std::move(answer)](rt::Event& e) {
    raw->removeEventListener(NativeAlertEvent::CLOSE, *key);
    auto* closed = dynamic_cast<NativeAlertEvent*>(&e);
    answer(closed ? closed->index : "");
  });
  alert->showAlert(title, message, closeLabel, otherLabels);
}
}  // namespace

bool ONativeAlertAndroid::isSupportedImpl() { return NativeAlert::isSupported(); }

void ONativeAlertAndroid::showAlertOKImpl(const std::string& title, const std::string& message, Callback onOK) {
  show(title, message, "OK", "", [onOK = std::move(onOK)](const std::string&) {
    // Calling an empty std::function throws, and onOK is null by default.
    if (onOK) onOK();
  });
}

void ONativeAlertAndroid::showAlertYESNOImpl(const std::string& title, const std::string& message, Callback onYes,
                                             Callback onNo) {
  show(title, message, "Yes", "No", [onYes = std::move(onYes), onNo = std::move(onNo)](const std::string& index) {
    // "Yes" is the close label and has index 0; any other answer, such as "1", selects onNo.
    const Callback& reply = index == "0" ? onYes : onNo;
    if (reply) reply();
  });
}
