#pragma once
// The world of a game-window test, shared by every window fixture: the
// layout factories registered for the stage's size, a small root that only
// keeps the window-id stack, the fake host every window is made with, the
// analytics events kept by the one recorder, and the statics the windows touch put
// back in one place.
//
// A fixture brings its own headless stage and calls OpenStage once it is
// there, CloseStage at its end and ResetStatics last:
//
//   class Dialogs : public EngineFixture, public WindowStage {
//     Dialogs() : EngineFixture(1200, 720) { OpenStage(stage(), 1200, 720); }
//     ~Dialogs() override { CloseStage(); ResetStatics(); }
//   };
//   auto w = Open<OWOptions>(table);   // on the root, made with `host`
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsRecorder.h"
#include "FakeHost.h"
#include "app/GL.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/display/effects/OEffectPresets.h"
#include "engine/display/effects/OEffects.h"
#include "engine/interface/OApplication.h"
#include "engine/interface/OIObject.h"
#include "engine/utils/OSound.h"
#include "game/achievements/Achievements.h"
#include "game/board/Assets.h"
#include "game/objects/CatGame.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/PlayerRecord.h"
#include "game/windows/OWBuySolution.h"
#include "game/windows/OWComics.h"
#include "game/windows/OWGame.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/display/Stage.h"

// The root as the windows see it: an id pushed, or pressed without an
// event, goes on the window-id stack.
class StageRoot : public OApplication {
 public:
  StageRoot() : OApplication("Coilrun") {}
  void OnPress(rt::Event* event, const rt::Value& object) override {
    if (!event) prMenuItem(object.toInt());
  }
  // The stack from the bottom, emptying it.
  std::vector<int> Drain() {
    std::vector<int> ids;
    for (int id = prMenuItem(); id != -1; id = prMenuItem()) ids.insert(ids.begin(), id);
    return ids;
  }
};

class WindowStage {
 protected:
  // The layout factories for a stage of width x height, the analytics kept
  // by `client` (by `events` when null) and the root on the stage.
  void OpenStage(rt::Stage& stage, int width, int height, std::shared_ptr<OStatisticSystem::Client> client = nullptr) {
    GL::stageWidth = width;
    GL::stageHeight = height;
    GL::Register();
    OStatisticSystem::setClient(client ? std::move(client) : events);
    root = OApplication::CreateOnStage<StageRoot>(stage);
  }
  // Frees the windows opened here and the root.
  void CloseStage() {
    for (auto& w : opened) w->Free();
    opened.clear();
    if (root) root->Free();
    root.reset();
  }
  // What the statics guard around every test (tests/support/StaticReset)
  // leaves: the mixer's backend, silent again after the sounds are gone.
  static void ResetStatics() {
    OSound::Reset();
    rt::SoundMixer::setBackend(std::make_unique<rt::SilentAudioBackend>());
  }

  // Builds a window with the host and puts it on the root, as the window
  // switch does.
  template <class T>
  std::shared_ptr<T> Open(rt::Value table) {
    auto w = OIObject::Create<T>(std::move(table), host);
    root->addChild(w);
    opened.push_back(w);
    return w;
  }

  std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>();
  std::shared_ptr<AnalyticsRecorder> events = std::make_shared<AnalyticsRecorder>();
  std::shared_ptr<StageRoot> root;
  std::vector<std::shared_ptr<OIObject>> opened;
};
