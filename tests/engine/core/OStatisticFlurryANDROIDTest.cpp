#include "engine/core/OStatisticFlurryANDROID.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "AnalyticsFixture.h"
#include "engine/utils/OTrace.h"

namespace {

class OStatisticFlurryANDROIDTest : public AnalyticsFixture {};

TEST_F(OStatisticFlurryANDROIDTest, SessionStartsWithTheKeyAndFollowsLeavingAndReturning) {
  OStatisticSystem::init<OStatisticFlurryANDROID>(nullptr, "ABCDEFGHIJ0123456789");
  EXPECT_EQ(client->key, "ABCDEFGHIJ0123456789");
  OStatisticSystem::pauseSession();
  OStatisticSystem::customEvent("exitGame");
  OStatisticSystem::resumeSession();
  EXPECT_EQ(client->Lines(), (std::vector<std::string>{"session start", "session end", "exitGame", "session start"}));
  EXPECT_EQ(client->key, "ABCDEFGHIJ0123456789");
}

class ThrowingClient : public AnalyticsRecorder {
 public:
  void logEvent(const std::string& name, const rt::Value& p) override {
    if (name == "bad") throw std::invalid_argument("no value");
    AnalyticsRecorder::logEvent(name, p);
  }
};

TEST_F(OStatisticFlurryANDROIDTest, AnEventTheClientRefusesIsLostWithOneTraceLine) {
  auto throwing = std::make_shared<ThrowingClient>();
  OStatisticFlurryANDROID::setSharedClient(throwing);
  start();
  throwing->Clear();
  OTrace::Capture trace;
  OStatisticSystem::customEvent("bad");
  OStatisticSystem::customEvent("good");
  EXPECT_EQ(trace.lines(), std::vector<std::string>{"Error: no value"});
  EXPECT_EQ(throwing->Lines(), std::vector<std::string>{"good"});
}

TEST_F(OStatisticFlurryANDROIDTest, WithoutAClientEveryCallDoesNothing) {
  OStatisticFlurryANDROID::setSharedClient(nullptr);
  OTrace::Capture trace;
  start();
  OStatisticSystem::clickOptionsButton();
  OStatisticSystem::pauseSession();
  EXPECT_TRUE(trace.lines().empty());
}

TEST_F(OStatisticFlurryANDROIDTest, PropertiesLiveInTheSaveFile) {
  OGame game;
  start(&game);
  OStatisticSystem* backend = OStatisticSystem::backend();
  EXPECT_TRUE(backend->getProperty("time_start").isNull());
  EXPECT_TRUE(rt::Storage::exists(OGame::saveFileName));  // the empty record was written
  backend->setProperty("last_level_started", "001_002");
  EXPECT_EQ(OGame().GetCustomData("statistic_config").record()->get("last_level_started"), rt::Value("001_002"));

  OStatisticSystem::init<OStatisticFlurryANDROID>(nullptr, "K");
  EXPECT_TRUE(OStatisticSystem::backend()->getProperty("last_level_started").isNull());  // no game record
}

}  // namespace
