/*
 * Feeds operating system texts to the platform detection through a replaceable source; matching
 * ignores case, and a text that matches nothing counts as IPAD.
 */
#include "engine/ad/OAdPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(OAdPlatform, DefinePlatformFromTheOperatingSystemText) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"iPhone OS 6.1 iPad2,1", OAdPlatform::IPAD},  // "ipad" is looked for first
      {"iPhone OS 6.1", OAdPlatform::IPHONE},
      {"Linux 6.1.0", OAdPlatform::ANDROID},
      {"LINUX", OAdPlatform::ANDROID},
      {"Windows 10", OAdPlatform::IPAD},
      {"", OAdPlatform::IPAD},
  };
  for (const auto& [os, code] : cases) {
    OAdPlatform::setOsTextSource([os = os] { return os; });
    EXPECT_EQ(OAdPlatform::definePlatform(), code) << os;
  }
  // An empty source brings the real system text back, which also keeps the last case's text out of
  // later tests.
  OAdPlatform::setOsTextSource({});
  EXPECT_EQ(OAdPlatform::osText().rfind("Linux", 0), 0u);
  EXPECT_EQ(OAdPlatform::definePlatform(), OAdPlatform::ANDROID);
}

}  // namespace
