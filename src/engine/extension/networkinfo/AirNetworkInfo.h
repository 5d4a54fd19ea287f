#pragma once
// The connectivity test: whether the device has an active network interface.
// On iOS it asks the network extension, and an empty answer counts as
// connected; everywhere else, this desktop included, it reads the runtime's
// list of the machine's interfaces (loopback left out), and an empty list is
// not connected. It reports no error.
//
//   if (!AirNetworkInfo::networkInfo().isConnected()) ...
#include <memory>
#include <vector>

#include "engine/extension/networkinfo/NativeNetworkInterface.h"

class ExtensionContext;

class AirNetworkInfo {
 public:
  static inline const char* EXTENSION_ID = "com.velquist.extension.NetworkInfo";

  // The singleton, made on first use; making it opens the network
  // extension's context (context type "net").
  static AirNetworkInfo& networkInfo();

  bool isConnected();
  // Connected through WiFi: some active interface of the runtime's list is
  // a wireless one (the network extension does not say which are).
  bool isConnectedWithWIFI();
  // The extension's interfaces; empty when it has none or cannot answer.
  std::vector<NativeNetworkInterface> findInterfaces();

 private:
  AirNetworkInfo();
  std::shared_ptr<ExtensionContext> context_;
};
