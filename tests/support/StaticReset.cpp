/*
 * Returns the statics of the engine, the game and the runtime to a starting state between tests.
 * The first call takes a snapshot of the plain values; every call then releases what holds game
 * state, resets the engine's singletons, writes the snapshot back and finishes with the frame loop
 * and the assets. Whatever the first call finds counts as the start, so it must come before a test
 * changes anything.
 */
#include "StaticReset.h"

#include <functional>
#include <memory>
#include <vector>

#include "app/AdMobCustom.h"
#include "app/Coilrun.h"
#include "app/GL.h"
#include "app/LayoutClasses.h"
#include "app/OCGame.h"
#include "app/Partner.h"
#include "app/Preloader.h"
#include "app/UI.h"
#include "engine/ad/OAdController.h"
#include "engine/ad/OSupportSystem.h"
#include "engine/core/OFileSystem.h"
#include "engine/core/OGlobal.h"
#include "engine/core/OMobileSupportSystem.h"
#include "engine/core/OStatisticFlurryANDROID.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/debug/OSystem.h"
#include "engine/display/OHandCursor.h"
#include "engine/display/effects/OEffectPresets.h"
#include "engine/display/effects/OEffects.h"
#include "engine/extension/NativeAlert.h"
#include "engine/facebook/OShare.h"
#include "engine/facebook/OSocialClient.h"
#include "engine/interface/ONativeAlert.h"
#include "engine/game/OGame.h"
#include "engine/interface/OApplication.h"
#include "engine/utils/OSound.h"
#include "engine/utils/SStrings.h"
#include "game/achievements/Achievements.h"
#include "game/board/Assets.h"
#include "game/board/OFieldGame.h"
#include "game/board/Snake.h"
#include "game/effects/Emmiter.h"
#include "game/objects/CatGame.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/PlayerRecord.h"
#include "game/util/SConfig.h"
#include "game/util/SMovieBitmap.h"
#include "game/util/Share.h"
#include "game/util/gamecenter/GameServiceClient.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/render/Compositor.h"

namespace test_support {
namespace {

// The plain switches, numbers, texts and hooks, each put back to the value it
// had when the first test started (before any test could change it).
class FirstValues {
 public:
  // A new mutable static needs a line here or a reset of its own in ResetStatics, or its value
  // carries over from one test to the next.
  FirstValues() {
    // engine
    Keep(OApplication::sInstance);
    Keep(OSupportSystem::autoShowMoreGames);
    Keep(OSupportSystem::adListStart);
    Keep(OMobileSupportSystem::orientationStart);
    Keep(OMobileSupportSystem::enableChangeOrientation);
    Keep(OSystem::iUserText);
    Keep(OSystem::iUserText1);
    Keep(OSystem::iUserText2);
    Keep(OGame::saveFileName);
    Keep(OGame::onTrouble);
    Keep(OGame::soundVolumeSink);
    Keep(OGame::musicVolumeSink);
    Keep(OGame::stageSize);
    Keep(OGame::dateSource);
    // game
    Keep(Assets::hex);
    Keep(Assets::width);
    Keep(Assets::height);
    Keep(Assets::edgeSize);
    Keep(Assets::raster);
    Keep(Assets::allMouseFrames);
    Keep(OFieldGame::startGameTime);
    Keep(Snake::speedMove);
    Keep(Share::settings);
    Keep(SConfig::list_language);
    Keep(SConfig::cheatsEnabled);
    Keep(SConfig::AREA);
    Keep(SConfig::USE_NETWORK);
    Keep(CatGame::scale);
    Keep(PlayerRecord::load);
    Keep(PlayerRecord::save);
    Keep(Emmiter::random);
    Keep(Achievements::testMode);
    Keep(Achievements::debugText);
    // application
    Keep(UI::strGameName);
    Keep(UI::sNamePlatform);
    Keep(UI::sGameId);
    Keep(UI::sGamesUrl);
    Keep(UI::sVersion);
    Keep(UI::sDebug);
    Keep(UI::sAnalyticsKey);
    Keep(UI::sServerUrl);
    Keep(UI::sGameSecureCode);
    Keep(UI::numResultsShow);
    Keep(GL::stageWidth);
    Keep(GL::stageHeight);
    Keep(Preloader::sPath);
    Keep(Preloader::baseUrl);
    Keep(Partner::linkFacebook);
    Keep(OCGame::configLanguage);
    // Keep binds to the table behind the returned reference, so the whole set of makers is copied
    // and put back.
    Keep(LayoutClasses::Makers());
  }

  void Restore() const {
    for (const auto& restore : restores_) restore();
  }

 private:
  template <class T>
  void Keep(T& slot) {
    // The slot is held by reference and its value by copy: a slot that held 5 at the snapshot and
    // 9 after a test goes back to 5, as often as needed. The slot must outlive this object, and
    // for a pointer only the pointer is kept, not what it points to.
    restores_.push_back([&slot, first = slot] { slot = first; });
  }

  std::vector<std::function<void()>> restores_;
};

}  // namespace

void ResetStatics() {
  // Built once, on the first call and ahead of the releases below, so it records the values before
  // any of them is touched.
  static const FirstValues first;

  // What holds the game: its windows and records go before the registries
  // they point into.
  UI::Reset();
  Coilrun::ResetStatics();
  AdMobCustom::Reset();
  CatGame::removeCats();
  Achievements::Release();
  PacksManagerCustom::Release();
  GameServiceClient::installDefault();
  Assets::clearMouseAnimationCache();

  // The engine's singletons and registries.
  OSupportSystem::init(std::make_shared<OSupportSystem>());
  OAdController::reset();
  OAdController::setRandom(nullptr);
  OApplication::SetShowMoreGames(nullptr);
  OStatisticSystem::setBackend(nullptr);
  OStatisticFlurryANDROID::resetSharedClient();
  OShare::release();
  OSocialClient::installDefault();
  ONativeAlert::init<ONativeAlert>();
  NativeAlert::dispose();
  OFileSystem::release();
  OEffects::Reset();
  OEffectPresets::Reset();
  OHandCursor::Reset();
  OSound::Reset();
  OGlobal::Reset();
  SStrings::Reset();
  SConfig::language("en");

  // Runs after the resets so that the kept values have the last word wherever a reset writes to
  // the same slot.
  first.Restore();

  // The runtime underneath: no callback of the last test left to run, and
  // the shipped assets.
  rt::FrameLoop::instance().clearPosted();
  rt::Compositor::shared().keepBlits(false);
  // A caller with its own content folder has to set it again after this call.
  rt::AssetFiles::instance().root(rt::AssetFiles::defaultRoot());
}

}  // namespace test_support
