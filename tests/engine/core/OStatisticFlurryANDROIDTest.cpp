/*
 * Drives the Flurry backend through the static OStatisticSystem facade and checks what arrives at
 * the client behind it. A call goes from the facade to the backend that init created, and from
 * there to the shared client, which here records each call as a line of text. The backend looks up
 * the shared client at the time of the call, so a test can swap clients without a new init. What a
 * client throws stops at the backend and leaves one trace line.
 */
#include "engine/core/OStatisticFlurryANDROID.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "engine/utils/OTrace.h"

namespace {

class OStatisticFlurryANDROIDTest : public AnalyticsFixture {};

// Pausing ends the session and resuming starts a new one with the key given to init, which the
// backend therefore has to keep. An event sent between the two is still forwarded.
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
    // Throws before the base class records anything, so a refused event never shows up in Lines().
    if (name == "bad") throw std::invalid_argument("no value");
    AnalyticsRecorder::logEvent(name, p);
  }
};

TEST_F(OStatisticFlurryANDROIDTest, AnEventTheClientRefusesIsLostWithOneTraceLine) {
  auto throwing = std::make_shared<ThrowingClient>();
  OStatisticFlurryANDROID::setSharedClient(throwing);
  start();
  // Drops whatever starting the backend made this client record, leaving just the two events below
  // to compare.
  throwing->Clear();
  OTrace::Capture trace;
  OStatisticSystem::customEvent("bad");
  OStatisticSystem::customEvent("good");
  EXPECT_EQ(trace.lines(), std::vector<std::string>{"Error: no value"});
  EXPECT_EQ(throwing->Lines(), std::vector<std::string>{"good"});
}

// The empty trace matters: a missing client is skipped quietly, not run into and reported as an
// error.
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
  // Reading a property that was never set gives null, and by then the save file already exists.
  EXPECT_TRUE(backend->getProperty("time_start").isNull());
  EXPECT_TRUE(rt::Storage::exists(OGame::saveFileName));  // the empty record was written
  backend->setProperty("last_level_started", "001_002");
  // A fresh OGame loads from the save file, so this proves that setProperty wrote through to it
  // and did not just change the record in memory.
  EXPECT_EQ(OGame().GetCustomData("statistic_config").record()->get("last_level_started"), rt::Value("001_002"));

  // Without a game the backend has nowhere to read properties from, so the value still in the file
  // is not found.
  OStatisticSystem::init<OStatisticFlurryANDROID>(nullptr, "K");
  EXPECT_TRUE(OStatisticSystem::backend()->getProperty("last_level_started").isNull());  // no game record
}

// A client whose every call beyond the session throws.
class RefusingClient : public AnalyticsRecorder {
 public:
  void logError(const std::string&, const std::string&) override { throw std::runtime_error("logError refused"); }
  void setAppVersion(const std::string&) override { throw std::runtime_error("setAppVersion refused"); }
  void setUserId(const std::string&) override { throw std::runtime_error("setUserId refused"); }
  void startTimedEvent(const std::string&) override { throw std::runtime_error("startTimedEvent refused"); }
  void endTimedEvent(const std::string&) override { throw std::runtime_error("endTimedEvent refused"); }
};

// Each call runs twice, first against the recorder to see what is forwarded and then against a
// client that throws. Results are gathered across the table and compared at the end, so their
// order has to match the order of the cases.
TEST_F(OStatisticFlurryANDROIDTest, TheClientsOtherCallsAreForwardedAndWhatTheyThrowIsTracedAndDropped) {
  OStatisticSystem::init<OStatisticFlurryANDROID>(nullptr, "K");
  // These calls are not made through the static facade. The cast holds because the init above
  // created an OStatisticFlurryANDROID, and the pointer stays good because nothing below calls
  // init again.
  auto* backend = static_cast<OStatisticFlurry*>(OStatisticSystem::backend());
  const rt::Value params = rt::makeRecord({{"pack", 2}});
  struct Case {
    std::function<void()> call;
    const char* line;  // what the client hears
  };
  const Case cases[] = {
      {[&] { backend->logError("io", "disk full"); }, "logError{errorId=io,message=disk full}"},
      {[&] { backend->setAppVersion("1.0.0"); }, "setAppVersion{version=1.0.0}"},
      {[&] { backend->setUserId("snake"); }, "setUserId{id=snake}"},
      {[&] { backend->startTimedEvent("level", params); }, "startTimedEvent{name=level}"},  // the name only
      {[&] { backend->endTimedEvent("level", params); }, "endTimedEvent{name=level}"},
  };
  std::vector<std::string> heard, traced;
  for (const Case& c : cases) {
    // The previous round left the refusing client installed, so the recorder has to be put back
    // first.
    OStatisticFlurryANDROID::setSharedClient(client);
    client->Clear();
    c.call();
    // An empty string stands in when nothing was heard. It keeps the list aligned with the cases
    // and avoids calling front() on an empty vector.
    heard.push_back(client->Lines().empty() ? "" : client->Lines().front());

    auto refusing = std::make_shared<RefusingClient>();
    OStatisticFlurryANDROID::setSharedClient(refusing);
    OTrace::Capture trace;
    c.call();  // caught: the game goes on
    // The overrides throw without recording, so an entry here would mean that the call went to
    // some other method.
    EXPECT_TRUE(refusing->calls.empty());
    for (const std::string& l : trace.lines()) traced.push_back(l);
  }
  std::vector<std::string> lines;
  for (const Case& c : cases) lines.push_back(c.line);
  EXPECT_EQ(heard, lines);
  EXPECT_EQ(traced, (std::vector<std::string>{"Error: logError refused", "Error: setAppVersion refused",
                                              "Error: setUserId refused", "Error: startTimedEvent refused",
                                              "Error: endTimedEvent refused"}));

  // What the client takes none of does nothing at all.
  OStatisticFlurryANDROID::setSharedClient(client);
  // The recorder still holds the last forwarded call of the loop, which would spoil the check for
  // silence.
  client->Clear();
  backend->dispose();
  backend->setLocation(52.5, 13.4, 10, 20);
  backend->setUserAge(33);
  backend->setUserGender("f");
  EXPECT_TRUE(client->calls.empty());
}

}  // namespace
