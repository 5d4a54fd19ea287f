/*
 * Sets up lists of network interfaces on a simulated desktop and checks what AirNetworkInfo makes
 * of them. The connection tests derive a single yes or no from the whole list, and the last test
 * checks that the details of an interface come through unchanged.
 */
#include "engine/extension/networkinfo/AirNetworkInfo.h"

#include <gtest/gtest.h>

#include "../../EngineFixture.h"

namespace {

class AirNetworkInfoTest : public EngineFixture {
 protected:
  static rt::NetworkInterface Interface(const char* name, bool active) {
    rt::NetworkInterface i;
    i.name = name;
    i.active = active;
    i.mtu = 1500;
    i.addresses.push_back({"192.168.1.20", "192.168.1.255", 24, "IPV4"});
    return i;
  }
};

TEST_F(AirNetworkInfoTest, ConnectedWhenSomeInterfaceIsActive) {
  struct Case {
    const char* os;
    std::vector<rt::NetworkInterface> interfaces;
    bool connected;
  };
  // One active interface is enough, whatever the others are. The systems differ only for the empty
  // list: on Linux it means no connection, on iOS it counts as one.
  const Case cases[] = {
      {"Linux 6.1", {}, false},
      {"Linux 6.1", {Interface("eth0", false)}, false},
      {"Linux 6.1", {Interface("eth0", false), Interface("wlan0", true)}, true},
      {"iOS 6.1", {}, true},  // the extension's empty answer counts as connected
      {"iOS 6.1", {Interface("en0", false)}, false},
      {"iOS 6.1", {Interface("en0", true)}, true},
  };
  for (const Case& c : cases) {
    // The system name and the interfaces are replaced before each question, so an answer must
    // reflect the current list and not an earlier one.
    desktop->info.os = c.os;
    desktop->interfaces = c.interfaces;
    EXPECT_EQ(AirNetworkInfo::networkInfo().isConnected(), c.connected) << c.os << " " << c.interfaces.size();
  }
}

TEST_F(AirNetworkInfoTest, WifiIsAnActiveWirelessInterface) {
  auto wireless = [](const char* name, bool active) {
    rt::NetworkInterface i = Interface(name, active);
    i.wireless = true;
    return i;
  };
  struct Case {
    std::vector<rt::NetworkInterface> interfaces;
    bool wifi;
  };
  // Both conditions must hold for the same interface. In the third row a wireless one is idle
  // while a wired one is active, and that is not Wi-Fi.
  const Case cases[] = {
      {{}, false},
      {{Interface("eth0", true)}, false},  // connected, but by wire
      {{wireless("wlp2s0", false), Interface("eth0", true)}, false},
      {{Interface("eth0", false), wireless("wlp2s0", true)}, true},
  };
  for (const Case& c : cases) {
    desktop->interfaces = c.interfaces;
    EXPECT_EQ(AirNetworkInfo::networkInfo().isConnectedWithWIFI(), c.wifi) << c.interfaces.size();
  }
}

TEST_F(AirNetworkInfoTest, TheExtensionReportsEachInterfaceWithItsAddresses) {
  desktop->interfaces = {Interface("wlan0", true)};
  auto found = AirNetworkInfo::networkInfo().findInterfaces();
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "wlan0");
  EXPECT_TRUE(found[0].active);
  EXPECT_EQ(found[0].mtu, 1500);
  // The single address is counted before it is indexed, so a missing one ends the test instead of
  // reading past the list.
  ASSERT_EQ(found[0].addresses.size(), 1u);
  EXPECT_EQ(found[0].addresses[0].broadcast, "192.168.1.255");
  EXPECT_EQ(found[0].addresses[0].prefixLength, 24);
}

}  // namespace
