#include "engine/core/OStatisticLogClient.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../runtime/io/TempStorage.h"

namespace {

class OStatisticLogClientTest : public ::testing::Test {
 protected:
  // The log's lines with the time stamps taken out.
  std::vector<std::string> lines() const {
    std::vector<std::string> out;
    std::ifstream in(storage.dir() / OStatisticLogClient::fileName);
    static const std::regex stamp(R"(^\{"time":\d+,)");
    for (std::string line; std::getline(in, line);) out.push_back(std::regex_replace(line, stamp, "{"));
    return out;
  }

  TempStorage storage;
  OStatisticLogClient client;
};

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

TEST_F(OStatisticLogClientTest, TheServicesLimitsOnNamesAndParameters) {
  rt::Record many = rt::makeRecord();
  for (int i = 1; i <= 13; ++i) many->set("p" + std::to_string(i), i);
  many->set("p2", std::string(255, 'x'));  // left out, but still one of the 11
  client.logEvent("many", many);
  client.logEvent(std::string(255, 'n'), nullptr);
  client.logEvent(std::string(254, 'n'), nullptr);
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(lines()[0],
            R"({"event":"many","parameters":{"p1":"1","p3":"3","p4":"4","p5":"5","p6":"6","p7":"7","p8":"8","p9":"9","p10":"10","p11":"11"}})");
  EXPECT_EQ(lines()[1].size(), std::string(R"({"event":"","parameters":{}})").size() + 254);
}

TEST_F(OStatisticLogClientTest, AParameterWithoutValueLosesTheWholeEvent) {
  EXPECT_THROW(client.logEvent("x", rt::makeRecord({{"a", 1}, {"b", nullptr}})), std::invalid_argument);
  EXPECT_TRUE(lines().empty());
}

}  // namespace
