#pragma once
// The analytics backend of the game over a client that records what reaches
// it, with its own save file in a temporary storage directory.
#include <string>
#include <vector>

#include "../game/SaveFileFixture.h"
#include "engine/core/OConfiguration.h"
#include "engine/core/OStatisticFlurryANDROID.h"
#include "engine/core/OStatisticSystem.h"

class RecordingAnalyticsClient : public OStatisticSystem::Client {
 public:
  void setApplicationKey(const std::string& k) override { key = k; }
  void startSession() override { calls.push_back("start"); }
  void endSession() override { calls.push_back("end"); }
  // "name" or "name{key=value,...}", values as the service receives them.
  void logEvent(const std::string& name, const rt::Value& parameters) override {
    std::string line = name;
    if (parameters.isRecord()) {
      line += '{';
      for (const auto& [k, v] : parameters.record()->fields) line += (line.back() == '{' ? "" : ",") + k + '=' + v.toString();
      line += '}';
    }
    calls.push_back(line);
  }

  std::string key;
  std::vector<std::string> calls;
};

class AnalyticsFixture : public SaveFileFixture {
 protected:
  void SetUp() override {
    SaveFileFixture::SetUp();
    OConfiguration::init(rt::XmlNode(), rt::XmlNode());
    OConfiguration::setPlatformId(5);
    client = std::make_shared<RecordingAnalyticsClient>();
    OStatisticFlurryANDROID::setSharedClient(client);
  }
  void TearDown() override {
    OStatisticSystem::setBackend(nullptr);
    OStatisticFlurryANDROID::resetSharedClient();
    OConfiguration::init(rt::XmlNode(), rt::XmlNode());
    SaveFileFixture::TearDown();
  }
  void start(OGame* game = nullptr) {
    OStatisticSystem::init<OStatisticFlurryANDROID>(game, "ABCDEFGHIJ0123456789");
    client->calls.clear();
  }

  std::shared_ptr<RecordingAnalyticsClient> client;
};
