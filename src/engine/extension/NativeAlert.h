#pragma once
// A native dialog through the dialog extension. All alerts share one
// extension context, made by the first alert. showAlert listens to the
// context until its next status event: "ALERT_CLOSED" becomes a
// NativeAlertEvent::CLOSE with the pressed button's index counted from 0
// (the native side counts from 1 where the operating-system text contains
// "Win"); any other code is traced. Errors of the extension are traced and
// show nothing.
//
//   auto alert = std::make_shared<NativeAlert>();
//   alert->addEventListener(NativeAlertEvent::CLOSE, [](rt::Event& e) { ... });
//   alert->showAlert("Offline", "Check the connection.");
#include <functional>
#include <memory>
#include <string>

#include "runtime/core/EventDispatcher.h"

class ExtensionContext;
class NativeAlertEvent;

class NativeAlert : public rt::EventDispatcher {
 public:
  static inline const std::string EXTENSION_ID = "com.velquist.extension.NativeAlert";

  // Makes the shared context when there is none yet (an error is traced).
  NativeAlert();

  // The operating-system text, in lower case, contains "ip", "win" or "linux".
  static bool isSupported();
  // Releases the shared context; the next alert makes a new one.
  static void dispose();

  // A new alert, shown at once; onClose (when given) hears its close. The
  // alert, or null when it could not be shown (traced; onClose never comes).
  static std::shared_ptr<NativeAlert> show(const std::string& message = "", const std::string& title = "Error",
                                           const std::string& closeLabel = "OK", const std::string& otherLabels = "",
                                           std::function<void(NativeAlertEvent&)> onClose = nullptr,
                                           bool cancelable = true, bool oldValue = true);

  // Each text replaces the alert's field only when it is not empty. False
  // when the extension could not show the dialog (traced).
  bool showAlert(const std::string& title = "", const std::string& message = "", const std::string& closeLabel = "OK",
                 const std::string& otherLabels = "", bool cancelable = true, bool oldValue = true);

  std::string title;
  std::string message;
  std::string closeLabel;
  std::string otherLabels;

 private:
  static std::shared_ptr<ExtensionContext>& context();
  void stopListening();
  bool listening_ = false;
};
