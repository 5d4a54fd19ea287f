#pragma once
// The game's root started on a headless stage over a small content folder,
// with its own storage directory and probe windows in place of the screens:
// each probe records the id that opened it and how often it was freed.
#include <memory>
#include "gnaw/SourcePaths.h"
#include <set>
#include <string>
#include <vector>

#include "app/Coilrun.h"
#include "app/Preloader.h"
#include "app/UI.h"
#include "engine/ad/OSupportSystem.h"
#include "engine/core/OFileSystem.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/facebook/OShare.h"
#include "engine/interface/OWindow.h"
#include "engine/utils/OSound.h"
#include "game/achievements/Achievements.h"
#include "game/objects/CatGame.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/SConfig.h"
#include "runtime/io/AssetFiles.h"
#include "../engine/EngineFixture.h"
#include "../runtime/io/TempStorage.h"

class ProbeWindow : public OWindow {
 public:
  explicit ProbeWindow(int id) : id(id) {}
  bool prAnimation() const override { return animating || OWindow::prAnimation(); }
  void Free() override {
    ++frees;
    OWindow::Free();
  }
  int id;
  int frees = 0;
  bool animating = false;
};

class RecordingEvents : public OStatisticSystem::Client {
 public:
  void startSession() override {}
  void endSession() override {}
  void logEvent(const std::string& name, const rt::Value& parameters) override {
    events.push_back(name + (parameters.isRecord() ? ":" + parameters.record()->get("level").toString() : ""));
  }
  std::vector<std::string> events;
};

class RootFixture : public EngineFixture {
 protected:
  RootFixture() : EngineFixture(1024, 768) {
    ResetAll();
    rt::AssetFiles::instance().root(std::string(GNAW_TEST_DATA) + "/content/full");
    desktop->info.languages = {"de-DE"};
  }
  ~RootFixture() override {
    if (root) root->Free();
    root.reset();
    made.clear();
    ResetAll();
    rt::AssetFiles::instance().root(rt::AssetFiles::defaultRoot());
  }

  static void ResetAll() {
    // A fresh support system: the old one would keep the game record and a
    // cross-promotion window of this test past their life.
    OSupportSystem::init(std::make_shared<OSupportSystem>());
    OSupportSystem::gameInstance(nullptr);
    Achievements::Reset();
    PacksManagerCustom::Reset();
    UI::Reset();
    Coilrun::ResetStatics();
    CatGame::removeCats();
    OSupportSystem::gameInstance(nullptr);  // it points at the game record UI::Reset frees
    OStatisticSystem::setBackend(nullptr);
    OShare::release();
    OFileSystem::release();
    OSound::Reset();
    SConfig::language("en");
    SConfig::cheatsEnabled = false;
    rt::FrameLoop::instance().clearPosted();
  }

  // Makes the root; the splash and the loading then run on the frames.
  void Create() {
    root = OApplication::CreateOnStage<Coilrun>(stage());
    root->iCreateWindow = [this](int id) -> std::shared_ptr<OWindow> {
      if (absent.count(id)) return nullptr;
      auto w = OIObject::Create<ProbeWindow>(id);
      made.push_back(w);
      return w;
    };
  }
  // Makes the root and runs frames until the start-up is done and the first
  // window is open.
  void Start() {
    Create();
    for (int i = 0; i < 1200 && (!Coilrun::isStartGame || root->iPreloader->Holding()); ++i) frame();
    ASSERT_TRUE(Coilrun::isStartGame);
    ASSERT_FALSE(root->iPreloader->Holding());
  }

  ProbeWindow* Current() const { return dynamic_cast<ProbeWindow*>(root->iWindow.get()); }
  int CurrentId() const { return Current() ? Current()->id : -1; }
  // The ids of the windows in the layer, bottom first.
  std::vector<int> Layer() const {
    std::vector<int> ids;
    for (int i = 0; i < root->iLayerWindow->numChildren(); ++i)
      if (auto* w = dynamic_cast<ProbeWindow*>(root->iLayerWindow->getChildAt(i).get())) ids.push_back(w->id);
    return ids;
  }
  // Empties the window-id stack, returning it bottom first.
  std::vector<int> DrainStack() {
    std::vector<int> ids;
    for (int id = root->prMenuItem(); id != -1; id = root->prMenuItem()) ids.insert(ids.begin(), id);
    return ids;
  }

  TempStorage storage;
  std::shared_ptr<Coilrun> root;
  std::vector<std::shared_ptr<ProbeWindow>> made;
  std::set<int> absent;  // ids whose window is missing
};
