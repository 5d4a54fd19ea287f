/*
 * Checks how the static property table is built from the application and engine XML, and how its
 * getters choose a value. A lookup prefers the entry for the current platform, then the one
 * without a platform, then a default. The platform id itself is read from the table or detected
 * from the operating system text, then stored back. Tests fill the table through init or build()
 * before reading, and TearDown empties it.
 */
#include "engine/core/OConfiguration.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ad/OAdPlatform.h"
#include "runtime/io/Xml.h"

namespace {

class OConfigurationTest : public ::testing::Test {
 protected:
  // Both are static. The text source must go too, since a test may have installed a lambda that
  // refers to its own local variables.
  void TearDown() override {
    OAdPlatform::setOsTextSource({});
    OConfiguration::init(rt::XmlNode(), rt::XmlNode());
  }
  // Builds the table from <application> properties written as XML.
  static void build(const std::string& app, const std::string& engine = "") {
    // The parsed documents die when build() returns, while the getters run later, so the table
    // must not depend on their nodes.
    auto a = rt::XmlDocument::parse("<root><application>" + app + "</application></root>");
    if (engine.empty()) {
      OConfiguration::init(a.root(), rt::XmlNode());
    } else {
      auto e = rt::XmlDocument::parse("<root><application>" + engine + "</application></root>");
      OConfiguration::init(a.root(), e.root());
    }
  }
};

TEST_F(OConfigurationTest, EmptyTableGivesEveryDefault) {
  OConfiguration::init(rt::XmlNode(), rt::XmlNode());
  EXPECT_TRUE(OConfiguration::isInit());
  EXPECT_EQ(OConfiguration::prGameId(), 0);
  EXPECT_EQ(OConfiguration::prGameSecureCode(), "");
  EXPECT_EQ(OConfiguration::prPlatformName(), "default");
  EXPECT_EQ(OConfiguration::prGameStoreId(), "");
  EXPECT_EQ(OConfiguration::prGameStoreUrl(), "");
  EXPECT_EQ(OConfiguration::prNumAdLevels(), 2);
  EXPECT_EQ(OConfiguration::prServerUrl(), OConfiguration::DEFAULT_SERVER_URL);
  EXPECT_TRUE(OConfiguration::getProperty("no-such").isNull());
  // On this desktop the runtime reports Linux, which counts as Android.
  EXPECT_EQ(OConfiguration::prPlatformId(), OAdPlatform::ANDROID);
}

// Both values stay in the table and the choice is made at lookup: platform 5 gives 9, and
// switching to 3, which has no entry of its own, falls back to 7.
TEST_F(OConfigurationTest, PlatformValueWinsOverTheOneWithoutPlatform) {
  build(R"(<property name="game-id">7</property><property name="game-id" platform="5">9</property>)");
  OConfiguration::setPlatformId(5);
  EXPECT_EQ(OConfiguration::prGameId(), 9);
  OConfiguration::setPlatformId(3);
  EXPECT_EQ(OConfiguration::prGameId(), 7);
}

// Name and platform together form the key. The application document is taken first, so the engine
// document only fills gaps: it supplies game-store-id, but its platform-name and its 8 levels come
// too late.
TEST_F(OConfigurationTest, FirstDefinitionOfAPairHoldsAcrossBothDocuments) {
  build(R"(<property name="platform-name">first</property><property name="platform-name">second</property>)"
        R"(<property name="num-ad-levels" platform="">4</property>)",
        R"(<property name="platform-name">engine</property><property name="game-store-id">store</property>)"
        R"(<property name="num-ad-levels">8</property>)");
  EXPECT_EQ(OConfiguration::prPlatformName(), "first");
  EXPECT_EQ(OConfiguration::prGameStoreId(), "store");
  EXPECT_EQ(OConfiguration::prNumAdLevels(), 4);  // an empty platform is no platform
}

TEST_F(OConfigurationTest, IntGettersReadNumbersLoosely) {
  build(R"(<property name="game-id"> 12 </property><property name="num-ad-levels">many</property>)"
        R"(<property name="game-store-url">https://example.invalid/app</property>)");
  EXPECT_EQ(OConfiguration::prGameId(), 12);
  // Text without a number reads as 0 and not as the default of 2, which applies only when the
  // property is missing.
  EXPECT_EQ(OConfiguration::prNumAdLevels(), 0);
  EXPECT_EQ(OConfiguration::prGameStoreUrl(), "https://example.invalid/app");
}

TEST_F(OConfigurationTest, StoredPlatformId) {
  struct Case {
    const char* stored;
    int32_t expected;
  };
  // A leading number is enough, so "6 (amazon)" gives 6. Zero, negative and non-numeric values do
  // not count as a platform and lead to detection, which gives 5 here.
  for (const Case c : {Case{"6", 6}, Case{"6 (amazon)", 6}, Case{"0", 5}, Case{"-1", 5}, Case{"none", 5}}) {
    build(std::string(R"(<property name="platform-id">)") + c.stored + "</property>");
    EXPECT_EQ(OConfiguration::prPlatformId(), c.expected) << c.stored;
    // What was read or detected is stored back as a number.
    EXPECT_EQ(OConfiguration::getProperty("platform-id"), rt::Value(c.expected)) << c.stored;
  }
}

// Choosing a platform's entry requires knowing the platform first, so this lookup uses only the
// entry without one. The 7 is passed over and the system text decides.
TEST_F(OConfigurationTest, PlatformIdGivenForAPlatformIsNeverConsulted) {
  build(R"(<property name="platform-id" platform="5">7</property>)");
  OAdPlatform::setOsTextSource([] { return std::string("iPhone OS"); });
  EXPECT_EQ(OConfiguration::prPlatformId(), OAdPlatform::IPHONE);
}

TEST_F(OConfigurationTest, SetPlatformIdSkipsDetection) {
  OConfiguration::init(rt::XmlNode(), rt::XmlNode());
  int asked = 0;
  // Counts the queries; zero at the end proves that the explicit id was used without asking the
  // system.
  OAdPlatform::setOsTextSource([&] {
    ++asked;
    return std::string("Linux");
  });
  OConfiguration::setPlatformId(5);
  EXPECT_EQ(OConfiguration::prPlatformId(), 5);
  EXPECT_EQ(asked, 0);
}

}  // namespace
