#pragma once
// One address of a network interface, as the network extension reports it.
#include <string>
#include <utility>

class InterfaceAddress {
 public:
  InterfaceAddress(std::string address = "", std::string broadcast = "", int prefixLength = -1,
                   std::string ipVersion = "IPV4")
      : address(std::move(address)),
        broadcast(std::move(broadcast)),
        prefixLength(prefixLength),
        ipVersion(std::move(ipVersion)) {}

  std::string address;
  std::string broadcast;
  int prefixLength;
  std::string ipVersion;
};
