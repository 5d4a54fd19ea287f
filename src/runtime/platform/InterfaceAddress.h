#pragma once
// One address of a network interface.

#include <string>

namespace rt {

struct InterfaceAddress {
    std::string address;
    std::string broadcast;
    int prefixLength = -1;
    std::string ipVersion = "IPV4"; // or "IPV6"
};

} // namespace rt
