/*
 * Answers whether the machine is connected by looking for an active interface. The singleton holds
 * one extension context, and findInterfaces turns the untyped records from it into typed objects.
 * Only the iOS branch of isConnected uses that route; the other checks read the runtime's list
 * directly.
 */
#include "engine/extension/networkinfo/AirNetworkInfo.h"

#include <exception>

#include "engine/extension/ExtensionContext.h"
#include "engine/utils/OTrace.h"
#include "runtime/platform/DesktopServices.h"

// If creation fails, context_ stays null for the life of the singleton and findInterfaces returns
// an empty list.
AirNetworkInfo::AirNetworkInfo() {
  try {
    context_ = ExtensionContext::createExtensionContext(EXTENSION_ID, "net");
  } catch (const std::exception& e) {
    OTrace::write(std::string("AirNetworkInfo: ") + e.what());
  }
}

AirNetworkInfo& AirNetworkInfo::networkInfo() {
  static AirNetworkInfo info;
  return info;
}

std::vector<NativeNetworkInterface> AirNetworkInfo::findInterfaces() {
  std::vector<NativeNetworkInterface> out;
  if (!context_) return out;
  rt::Value list;
  try {
    list = context_->call("getInterfaces");
  } catch (const std::exception& e) {
    OTrace::write(std::string("AirNetworkInfo: ") + e.what());
    return out;
  }
  // The answer is untyped, so each level is checked before it is read. Items that are not records
  // are skipped, and an interface whose address list is not an array is kept with no addresses.
  if (!list.isArray()) return out;
  for (const rt::Value& item : list.array()->items) {
    if (!item.isRecord()) continue;
    const rt::Record& r = item.record();
    std::vector<InterfaceAddress> addresses;
    if (rt::Value a = r->get("addresses"); a.isArray())
      for (const rt::Value& address : a.array()->items)
        if (address.isRecord())
          addresses.emplace_back(address.record()->get("address").toString(),
                                 address.record()->get("broadcast").toString(),
                                 address.record()->get("prefixLength").toInt(),
                                 address.record()->get("ipVersion").toString());
    out.emplace_back(r->get("name").toString(), r->get("displayName").toString(), r->get("mtu").toInt(),
                     r->get("active").toBool(), r->get("hardwareAddress").toString(), std::move(addresses));
  }
  return out;
}

bool AirNetworkInfo::isConnected() {
  // The runtime reports no maker text of its own; its operating-system text
  // names iOS where the game runs there.
  if (rt::DesktopServices::current().systemInfo().os.find("iOS") != std::string::npos) {
    std::vector<NativeNetworkInterface> found = findInterfaces();
    // An empty list may also mean that the extension failed, so it is not taken as proof of being
    // offline. One inactive interface alone does give false.
    if (found.empty()) return true;
    for (const NativeNetworkInterface& i : found)
      if (i.active) return true;
    return false;
  }
  for (const rt::NetworkInterface& i : rt::DesktopServices::current().networkInterfaces())
    if (i.active) return true;
  return false;
}

bool AirNetworkInfo::isConnectedWithWIFI() {
  // Both flags must hold for the same interface: an active cable beside an inactive wireless
  // adapter gives false.
  for (const rt::NetworkInterface& i : rt::DesktopServices::current().networkInterfaces())
    if (i.active && i.wireless) return true;
  return false;
}
