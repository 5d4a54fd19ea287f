#pragma once
// The analytics backend of the game over the recording client, with its own save file in a temporary storage directory.
#include <string>
#include <vector>

#include "../game/SaveFileFixture.h"
#include "engine/core/OConfiguration.h"
#include "engine/core/OStatisticFlurryANDROID.h"
#include "engine/core/OStatisticSystem.h"
#include "support/AnalyticsRecorder.h"

class AnalyticsFixture : public SaveFileFixture {
 protected:
  void SetUp() override {
    SaveFileFixture::SetUp();
    OConfiguration::init(rt::XmlNode(), rt::XmlNode());
    OConfiguration::setPlatformId(5);
    client = std::make_shared<AnalyticsRecorder>();
    OStatisticFlurryANDROID::setSharedClient(client);
  }
  void TearDown() override {
    OConfiguration::init(rt::XmlNode(), rt::XmlNode());
    SaveFileFixture::TearDown();
  }
  void start(OGame* game = nullptr) {
    OStatisticSystem::init<OStatisticFlurryANDROID>(game, "ABCDEFGHIJ0123456789");
    client->Clear();
  }

  std::shared_ptr<AnalyticsRecorder> client;
};
