#pragma once
// The context of one of the maker's native extensions: calls by name with a
// list of arguments, answers later as StatusEvent. On the desktop the native
// sides are stand-ins over rt::DesktopServices:
//
//   "com.velquist.extension.NativeAlert"
//     "showAlertWithTitleAndMessage" (title, message, close label, other
//     labels separated by ",", cancelable, old value): a message box with the
//     close label's button ("OK" when empty) followed by the others; its answer is the status
//     "ALERT_CLOSED" with the pressed button's index as level (counted from 1
//     where the operating-system text contains "Win", as that native side
//     does; -1 when the box was closed without a button).
//   "com.velquist.extension.NetworkInfo"
//     "getInterfaces": the machine's interfaces, an array of records
//     {name, displayName, mtu, active, hardwareAddress, addresses: [{address,
//     broadcast, prefixLength, ipVersion}]}.
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/EventDispatcher.h"
#include "runtime/core/Value.h"

class ExtensionContext : public rt::EventDispatcher {
 public:
  static inline const std::string kNativeAlert = "com.velquist.extension.NativeAlert";
  static inline const std::string kNetworkInfo = "com.velquist.extension.NetworkInfo";

  // Throws std::runtime_error for an extension that this machine does not have.
  static std::shared_ptr<ExtensionContext> createExtensionContext(const std::string& extensionId,
                                                                  const std::string& contextType);

  // Throws std::runtime_error for an unknown call, missing arguments or a
  // native side that cannot do it.
  rt::Value call(const std::string& name, const std::vector<rt::Value>& arguments = {});

  // Drops the answers still awaited.
  void dispose();

  const std::string& extensionId() const { return id_; }

 private:
  ExtensionContext(std::string id, std::string type);
  rt::Value showAlert(const std::vector<rt::Value>& arguments);
  rt::Value interfaces() const;

  std::string id_;
  std::string type_;
  // Message boxes whose answer has not come yet.
  std::vector<std::shared_ptr<rt::EventDispatcher>> waiting_;
};
