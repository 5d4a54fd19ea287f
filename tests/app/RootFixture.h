#pragma once
// The game's root over a small content folder, with its own storage
// directory and probe windows in place of the screens: each probe records
// the id that opened it and how often it was freed.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gnaw/SourcePaths.h"
#include "app/Coilrun.h"
#include "app/Preloader.h"
#include "app/UI.h"
#include "engine/interface/OWindow.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/platform/headless/HeadlessDesktopServices.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "support/ShippedGame.h"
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

class RootFixture : public ::testing::Test {
 protected:
  RootFixture()
      : game({.width = 1024,
              .height = 768,
              .language = "de-DE",
              .storage = storage.dir(),
              .content = std::string(GNAW_TEST_DATA) + "/content/full"}),
        platform(&game.platform()),
        desktop(&game.desktop()) {}

  // Makes the root; the splash and the loading then run on the frames.
  void Create() {
    game.Create([this](int id) -> std::shared_ptr<OWindow> {
      if (absent.count(id)) return nullptr;
      auto w = OIObject::Create<ProbeWindow>(id);
      made.push_back(w);
      return w;
    });
    root = game.rootPtr();
  }
  // Makes the root and runs frames until the start-up is done and the first
  // window is open.
  void Start() {
    Create();
    for (int i = 0; i < 1200 && (!Coilrun::isStartGame || root->iPreloader->Holding()); ++i) frame();
    ASSERT_TRUE(Coilrun::isStartGame);
    ASSERT_FALSE(root->iPreloader->Holding());
  }
  // Ends the run and puts everything back as at start, for a test that
  // starts the game again.
  void End() {
    root.reset();
    made.clear();
    game.End();
  }

  rt::Stage& stage() { return game.stage(); }
  // One displayed frame, `gapMs` after the previous one.
  void frame(int gapMs = 17) { game.Frame(gapMs); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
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
  ShippedGame game;
  rt::HeadlessPlatform* platform;
  rt::HeadlessDesktopServices* desktop;
  std::shared_ptr<Coilrun> root;
  std::vector<std::shared_ptr<ProbeWindow>> made;
  std::set<int> absent;  // ids whose window is missing
};
