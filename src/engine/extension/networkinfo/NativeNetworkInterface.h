/*
 * A plain value that owns copies of one interface's details, so it stays valid after the
 * extension's records are gone.
 */
#pragma once
// One network interface, as the network extension reports it.
#include <string>
#include <utility>
#include <vector>

#include "engine/extension/networkinfo/InterfaceAddress.h"

class NativeNetworkInterface {
 public:
  NativeNetworkInterface(std::string name = "", std::string displayName = "", int mtu = -1, bool active = false,
                         std::string hardwareAddress = "", std::vector<InterfaceAddress> addresses = {})
      : name(std::move(name)),
        displayName(std::move(displayName)),
        mtu(mtu),
        active(active),
        hardwareAddress(std::move(hardwareAddress)),
        addresses(std::move(addresses)) {}

  std::string name;
  std::string displayName;
  // -1 when no value was given.
  int mtu;
  bool active;
  std::string hardwareAddress;
  // Empty when the extension's record carried no address array.
  std::vector<InterfaceAddress> addresses;
};
