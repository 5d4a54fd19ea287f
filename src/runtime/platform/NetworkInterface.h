#pragma once
// One network interface of the machine, as the connectivity test sees it.

#include <string>
#include <vector>

#include "runtime/platform/InterfaceAddress.h"

namespace rt {

struct NetworkInterface {
    std::string name{};
    std::string displayName{};
    int mtu = -1;
    bool active = false;           // up and running
    bool wireless = false;         // a wireless (WiFi) interface
    std::string hardwareAddress{}; // "AA:BB:CC:DD:EE:FF", or empty
    std::vector<InterfaceAddress> addresses{};
};

} // namespace rt
