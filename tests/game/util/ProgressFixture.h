#pragma once
// The progress registry and the achievements over the small fixture packs of
// tests/data/progress: content loaded through the start-up loader, a real
// game record with the player "snake" in a temporary storage directory, the
// local game service stand-in on a scripted network and a virtual clock,
// and the analytics events recorded.
#include <gtest/gtest.h>
#include "gnaw/SourcePaths.h"

#include <memory>
#include <string>
#include <vector>

#include "app/OCGame.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/utils/SStrings.h"
#include "game/achievements/Achievements.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/PlayerRecord.h"
#include "game/util/SConfigLoader.h"
#include "game/util/gamecenter/GameServiceClient.h"
#include "game/util/gamecenter/LocalGameService.h"
#include "runtime/core/Clock.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/core/VirtualClock.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/platform/headless/HeadlessDesktopServices.h"
#include "../../engine/game/SaveFileFixture.h"
#include "support/AnalyticsRecorder.h"
#include "support/StaticReset.h"

class ProgressFixture : public SaveFileFixture {
 protected:
  void SetUp() override {
    SaveFileFixture::SetUp();
    OGlobal::Reset();
    rt::FrameLoop::instance().clearPosted();
    clock = std::make_shared<rt::VirtualClock>(1000);
    rt::setClock(clock);
    auto services = std::make_unique<rt::HeadlessDesktopServices>();
    desktop = services.get();
    rt::DesktopServices::install(std::move(services));
    online(true);
    loadContent();
    game = std::make_unique<OCGame>();
    game->prPlayerName("snake");
    PlayerRecord::load = [this] { return game->loadData(); };
    PlayerRecord::save = [this](rt::Value r) { game->saveData(std::move(r)); };
    service = std::make_shared<LocalGameService>();
    GameServiceClient::install([this] { return service; });
    analytics = std::make_shared<AnalyticsRecorder>();
    OStatisticSystem::setClient(analytics);
    Achievements::testMode = false;
    PacksManagerCustom::Reset();
    Achievements::Reset();
    packs().init();
  }

  void TearDown() override {
    // The registries hold the service client, lock timers on this clock and
    // hooks into the game: they go before the game and the clock.
    test_support::ResetStatics();
    service.reset();
    game.reset();
    rt::setClock(nullptr);
    SaveFileFixture::TearDown();
  }

  void loadContent() {
    rt::AssetFiles::instance().root(std::string(GNAW_TEST_DATA) + "/progress");
    bool done = false;
    SConfigLoader loader([&] { done = true; }, {});
    for (int i = 0; i < 50 && !done; ++i) rt::FrameLoop::instance().deliverPosted();
    ASSERT_TRUE(done) << SConfigLoader::failure();
    SStrings::AddStrings(SConfigLoader::getXMLFile("text_en"));
  }

  // An active interface, or none at all.
  void online(bool on) {
    desktop->interfaces.clear();
    if (on) desktop->interfaces.push_back({.name = "eth0", .active = true});
  }

  // One frame `ms` after the previous one.
  void frame(int ms = 17) {
    clock->advance(ms);
    rt::FrameLoop::instance().runFrame();
  }

  static PacksManagerCustom& packs() { return PacksManagerCustom::instance(); }
  static Achievements& achievements() { return Achievements::instance(); }
  LevelInfoCustom& level(int pack, int n) { return *packs().getInfoLevel(pack, n); }
  // Best stars of every level of a pack at once.
  void setStars(int pack, const std::vector<int>& stars) {
    for (size_t i = 0; i < stars.size(); ++i) level(pack, static_cast<int>(i)).stars = stars[i];
  }
  rt::Record record() { return game->loadData().record(); }

  std::shared_ptr<rt::VirtualClock> clock;
  rt::HeadlessDesktopServices* desktop = nullptr;
  std::unique_ptr<OCGame> game;
  std::shared_ptr<LocalGameService> service;
  std::shared_ptr<AnalyticsRecorder> analytics;
};
