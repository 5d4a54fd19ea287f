/*
 * Shows a dialog through an extension context shared by all alerts and turns the status that comes
 * back into a close event on the alert. The constructor makes the context if needed, and showAlert
 * registers a listener on it before calling the extension. The answer, or a failed call, ends that
 * registration. Failures are traced and reported as false or null instead of being thrown to the
 * caller.
 */
#include "engine/extension/NativeAlert.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "engine/extension/ExtensionContext.h"
#include "engine/extension/NativeAlertEvent.h"
#include "engine/extension/StatusEvent.h"
#include "engine/utils/OTrace.h"
#include "runtime/platform/DesktopServices.h"

namespace {

std::string osText() { return rt::DesktopServices::current().systemInfo().os; }
}  // namespace

// Returned by reference, so that the constructor can fill the slot and dispose can empty it.
std::shared_ptr<ExtensionContext>& NativeAlert::context() {
  static std::shared_ptr<ExtensionContext> c;
  return c;
}

// After a failure the slot stays empty: showAlert then returns false, and the next alert
// constructed tries again.
NativeAlert::NativeAlert() {
  if (context()) return;
  try {
    context() = ExtensionContext::createExtensionContext(EXTENSION_ID, "");
  } catch (const std::exception& e) {
    OTrace::write(std::string("NativeAlert: ") + e.what());
  }
}

bool NativeAlert::isSupported() {
  std::string os = osText();
  std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return std::tolower(c); });
  return os.find("ip") != std::string::npos || os.find("win") != std::string::npos ||
         os.find("linux") != std::string::npos;
}

void NativeAlert::dispose() {
  if (context()) context()->dispose();
  context().reset();
}

std::shared_ptr<NativeAlert> NativeAlert::show(const std::string& message, const std::string& title,
                                               const std::string& closeLabel, const std::string& otherLabels,
                                               std::function<void(NativeAlertEvent&)> onClose, bool cancelable,
                                               bool oldValue) {
  auto alert = std::make_shared<NativeAlert>();
  // Attached before the dialog is shown, so that even an answer arriving during the call is heard.
  // The listener holds only the callback, not the alert.
  if (onClose)
    alert->addEventListener(NativeAlertEvent::CLOSE, [onClose = std::move(onClose)](rt::Event& e) {
      if (auto* closed = dynamic_cast<NativeAlertEvent*>(&e)) onClose(*closed);
    });
  if (!alert->showAlert(title, message, closeLabel, otherLabels, cancelable, oldValue)) return nullptr;
  return alert;
}

bool NativeAlert::showAlert(const std::string& aTitle, const std::string& aMessage, const std::string& aCloseLabel,
                            const std::string& aOtherLabels, bool cancelable, bool oldValue) {
  // The fields outlast a call, so showing the alert again with an empty title repeats the earlier
  // one. Leaving out the close label is different: its default "OK" is not empty and replaces the
  // field.
  if (!aTitle.empty()) title = aTitle;
  if (!aMessage.empty()) message = aMessage;
  if (!aCloseLabel.empty()) closeLabel = aCloseLabel;
  if (!aOtherLabels.empty()) otherLabels = aOtherLabels;
  // This copy keeps the context alive through the call even if dispose empties the shared slot
  // meanwhile.
  std::shared_ptr<ExtensionContext> c = context();
  if (!c) {
    OTrace::write("NativeAlert: no extension context");
    return false;
  }
  // The listener holds the alert until the answer comes, so a caller may let go of it.
  auto self = std::static_pointer_cast<NativeAlert>(shared_from_this());
  // The key is made from the object and a method, so stopListening can build an equal one later
  // without storing the lambda.
  rt::ListenerKey key = rt::ListenerKey::of(this, &NativeAlert::stopListening);
  c->addEventListener(StatusEvent::STATUS, key, [self](rt::Event& e) {
    auto* status = dynamic_cast<StatusEvent*>(&e);
    // Listening ends before the close is sent, so a close listener can show this same alert again
    // without losing the new registration.
    self->stopListening();
    if (!status) return;
    if (status->code != "ALERT_CLOSED") {
      OTrace::write("NativeAlert: status " + status->code + " " + status->level);
      return;
    }
    int index = std::atoi(status->level.c_str());
    // Undoes the count from 1: level "2" becomes index 1, and "0", closed without a button,
    // becomes -1.
    if (osText().find("Win") != std::string::npos) --index;
    self->dispatchEvent(NativeAlertEvent(NativeAlertEvent::CLOSE, std::to_string(index)));
  });
  // Must be set before the call, because stopListening does nothing while it is false, and both
  // the failure path and an early answer rely on it.
  listening_ = true;
  try {
    c->call("showAlertWithTitleAndMessage", {title, message, closeLabel, otherLabels, cancelable, oldValue});
  } catch (const std::exception& e) {
    stopListening();
    OTrace::write(std::string("NativeAlert: ") + e.what());
    return false;
  }
  return true;
}

void NativeAlert::stopListening() {
  if (!listening_) return;
  listening_ = false;
  if (context())
    context()->removeEventListener(StatusEvent::STATUS, rt::ListenerKey::of(this, &NativeAlert::stopListening));
}
