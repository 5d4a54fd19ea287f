/*
 * Checks the analytics client that appends each call to a log file as one JSON object per line.
 * The tests work in a temporary storage directory: they call the client, then read the file back
 * and compare lines with the varying time stamps removed. Between them they cover the conditions
 * for a session, the limits on names and parameters, the move of a full log to an old file, and
 * recovery from a line that was cut short. Timed events take their duration from the current
 * clock, which one test replaces with a virtual one.
 */
#include "engine/core/OStatisticLogClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../runtime/io/TempStorage.h"
#include "runtime/core/Clock.h"
#include "runtime/core/VirtualClock.h"

namespace {

class OStatisticLogClientTest : public ::testing::Test {
 protected:
  // The log's lines with the time stamps taken out.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    // If the client has written nothing there may be no file. The stream then fails to open and
    // the result is empty, which is what the tests for refused calls expect.
    std::ifstream in(storage.dir() / OStatisticLogClient::fileName);
    static const std::regex stamp(R"(^\{"time":\d+,)");
    for (std::string line; std::getline(in, line);) out.push_back(std::regex_replace(line, stamp, "{"));
    return out;
  }

  // Declared before the client so that the directory is set up first and outlives it.
  TempStorage storage;
  OStatisticLogClient client;
};

// The key comes first because a session does not start without one. Parameter values are written
// as text, so -3 becomes "-3", and null parameters become an empty object. Line breaks inside a
// value are escaped, which keeps each event on one line.
TEST_F(OStatisticLogClientTest, SessionsAndEventsAreAppendedOneALine) {
  client.setApplicationKey("ABCDEFGHIJ0123456789");
  client.startSession();
  client.logEvent("btn_click", rt::makeRecord({{"type", "options"}}));
  client.logEvent("end_game", nullptr);
  client.logEvent("say", rt::makeRecord({{"text", "a \"quote\"\nand\ttab"}, {"n", -3}}));
  client.endSession();
  client.endSession();  // no session to end
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         R"({"session":"start"})",
                         R"({"event":"btn_click","parameters":{"type":"options"}})",
                         R"({"event":"end_game","parameters":{}})",
                         R"({"event":"say","parameters":{"text":"a \"quote\"\nand\ttab","n":"-3"}})",
                         R"({"session":"end"})",
                     }));
  std::ifstream in(storage.dir() / OStatisticLogClient::fileName);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(all.find("ABCDEFGHIJ"), std::string::npos);  // the key never reaches the log
}

TEST_F(OStatisticLogClientTest, WithoutAKeyNoSessionStarts) {
  client.startSession();
  EXPECT_FALSE(client.inSession());
  EXPECT_TRUE(lines().empty());
}

// A name or value of 255 characters is refused and a name of 254 is accepted. Just the first 11
// parameters are considered, and a refused one still uses up its place, so p2 is missing and p12
// does not move up to replace it.
TEST_F(OStatisticLogClientTest, TheServicesLimitsOnNamesAndParameters) {
  rt::Record many = rt::makeRecord();
  for (int i = 1; i <= 13; ++i) many->set("p" + std::to_string(i), i);
  many->set("p2", std::string(255, 'x'));  // left out, but still one of the 11
  client.logEvent("many", many);
  client.logEvent(std::string(255, 'n'), nullptr);
  client.logEvent(std::string(254, 'n'), nullptr);
  // Stops here on a wrong count, since the checks below index into the result.
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(
      lines()[0],
      R"({"event":"many","parameters":{"p1":"1","p3":"3","p4":"4","p5":"5","p6":"6","p7":"7","p8":"8","p9":"9","p10":"10","p11":"11"}})");
  // The expected length is that of the same line with an empty name, plus the 254 characters of
  // the name.
  EXPECT_EQ(lines()[1].size(), std::string(R"({"event":"","parameters":{}})").size() + 254);
}

// The valid parameter does not save the event: the exception comes before anything is written, so
// no partial line is left behind.
TEST_F(OStatisticLogClientTest, AParameterWithoutValueLosesTheWholeEvent) {
  EXPECT_THROW(client.logEvent("x", rt::makeRecord({{"a", 1}, {"b", nullptr}})), std::invalid_argument);
  EXPECT_TRUE(lines().empty());
}

std::string readAll(const std::filesystem::path& file) {
  // Binary mode keeps line ends as they are in the file, so the text matches the bytes on disk.
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Every line is a whole record: it opens with the time and closes the object.
void ExpectWholeLines(const std::string& text) {
  static const std::regex whole(R"(^\{"time":\d+,.*\}$)");
  ASSERT_FALSE(text.empty());
  // Checked separately because getline returns a last line in the same way with or without its
  // line end.
  EXPECT_EQ(text.back(), '\n');
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) EXPECT_TRUE(std::regex_match(line, whole)) << line;
}

TEST_F(OStatisticLogClientTest, AFullLogMovesWholeToOneOldFileAndANewOneBegins) {
  const auto log = storage.dir() / OStatisticLogClient::fileName;
  const auto old = storage.dir() / (OStatisticLogClient::fileName + OStatisticLogClient::oldSuffix);
  const std::string payload(200, 'x');
  int written = 0;
  // Write until the log has been moved aside twice: about 2 MB of events.
  for (int rotations = 0; rotations < 2; ++written) {
    // A file smaller than before the call is the sign of a move: the new log then holds just the
    // event that no longer fitted.
    const auto before = std::filesystem::exists(log) ? std::filesystem::file_size(log) : 0;
    // The running number in the name lets the checks below find a gap or a repeat between the two
    // files.
    client.logEvent("e" + std::to_string(written), rt::makeRecord({{"p", payload}}));
    if (std::filesystem::file_size(log) < before) ++rotations;
  }
  EXPECT_LE(static_cast<long long>(std::filesystem::file_size(log)), OStatisticLogClient::kMaxLogBytes);
  EXPECT_LE(static_cast<long long>(std::filesystem::file_size(old)), OStatisticLogClient::kMaxLogBytes);
  // The log is moved only when the next line would not fit. A line is 200 characters of payload
  // plus a short frame, well under 400, so the old file must end within that distance of the
  // limit.
  EXPECT_GT(static_cast<long long>(std::filesystem::file_size(old)), OStatisticLogClient::kMaxLogBytes - 400);
  const std::string oldText = readAll(old), newText = readAll(log);
  ExpectWholeLines(oldText);
  ExpectWholeLines(newText);
  // No event is lost between the two files: the old one ends where the new one begins.
  const std::string lastOld = oldText.substr(oldText.rfind("\"event\":"), 12);
  // The 10 characters skipped are the key, its colon, the opening quote and the letter e. For an
  // event named e42 stoi then reads 42 and stops at the closing quote.
  const int lastOldNumber = std::stoi(oldText.substr(oldText.rfind("\"event\":\"e") + 10));
  const int firstNewNumber = std::stoi(newText.substr(newText.find("\"event\":\"e") + 10));
  EXPECT_EQ(firstNewNumber, lastOldNumber + 1) << lastOld;
  // The counter has already moved past the last event, hence the - 1. That event must also be the
  // last one in the new log.
  EXPECT_EQ(newText.find("\"event\":\"e" + std::to_string(written - 1) + "\""), newText.rfind("\"event\":"));
  // Only one old file is kept.
  EXPECT_FALSE(std::filesystem::exists(storage.dir() / (OStatisticLogClient::fileName + ".2")));
}

TEST_F(OStatisticLogClientTest, ALineCutShortByAKillIsNotJoinedToTheNext) {
  // Leaves a line without a line end, as a killed process would. The temporary stream closes at
  // the end of the statement, so the text is on disk before the client writes.
  std::ofstream(storage.dir() / OStatisticLogClient::fileName, std::ios::binary) << R"({"time":1,"event":"cu)";
  client.logEvent("next", nullptr);
  EXPECT_EQ(lines(), (std::vector<std::string>{R"({"event":"cu)", R"({"event":"next","parameters":{}})"}));
}

TEST_F(OStatisticLogClientTest, ErrorsVersionsUsersAndTimedEventsAreLoggedToo) {
  // The clock is shared by the whole process, so the current one is kept here and put back before
  // the comparison.
  const std::shared_ptr<rt::Clock> previous = rt::currentClock();
  auto owned = std::make_shared<rt::VirtualClock>(500);
  rt::VirtualClock* clock = owned.get();
  rt::setClock(owned);
  client.logError("io", "disk \"full\"");
  client.setAppVersion("1.0.0");
  client.setUserId("snake");
  client.startTimedEvent("level");
  clock->advance(2340);
  client.endTimedEvent("level");
  // Ending an event that was never started still writes a line, but without a duration because
  // there is no start to measure from.
  client.endTimedEvent("never started");
  client.startTimedEvent(std::string(255, 'n'));  // too long a name, as for events
  rt::setClock(previous);
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         R"({"error":"io","message":"disk \"full\""})",
                         R"({"appVersion":"1.0.0"})",
                         R"({"userId":"snake"})",
                         R"({"timedEvent":"level","state":"start"})",
                         R"({"timedEvent":"level","state":"end","duration":2340})",
                         R"({"timedEvent":"never started","state":"end"})",
                     }));
}

}  // namespace
