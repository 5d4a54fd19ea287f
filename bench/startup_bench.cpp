// Loading the shipped art, and the road a player takes from launch to the
// main menu.
//
// BM_LoadLibrary loads every symbol of the shipped library and builds its
// display objects (nothing is drawn); BM_LoadLibraryRaw only hands the same
// files to the SVG library, the floor for any loading.
//
// BM_StartToMenu runs the real root on a headless stage against the system
// clock, a frame every 1/60 s: the splash, the loading and the cat's clips
// under the preloader, the story, a tap on its Skip (the back key when the
// tap does not get through, counted in skipped_by_key), and the main menu's
// first second. BM_OpenLevel goes on from the menu with taps to the first
// level of the session and back through the in-game menu. Their time is the
// work done in those frames (the splash itself takes its fixed seconds of
// wall time).
#include <benchmark/benchmark.h>

#include <librsvg/rsvg.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

#include "app/Coilrun.h"
#include "game/util/Scroller.h"
#include "game/windows/OWComics.h"
#include "game/windows/OWGame.h"
#include "game/windows/OWInGameMenu.h"
#include "game/windows/OWSelectLevel.h"
#include "game/windows/OWSelectPack.h"
#include "game/windows/OWMenu.h"
#include "gnaw/SourcePaths.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/core/SystemClock.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/io/Storage.h"
#include "runtime/platform/headless/HeadlessDesktopServices.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/text/Fonts.h"

namespace {

namespace fs = std::filesystem;

const std::string kLibrary = GNAW_SOURCE_DIR "/content/library";

struct SymbolFile {
  std::string library, name, path;
};

std::vector<SymbolFile> shippedSymbols() {
  std::vector<SymbolFile> files;
  for (const auto& lib : fs::directory_iterator(kLibrary)) {
    if (!lib.is_directory()) continue;
    for (const auto& f : fs::directory_iterator(lib.path()))
      if (f.path().extension() == ".svg")
        files.push_back({lib.path().filename().string(), f.path().stem().string(), f.path().string()});
  }
  return files;
}

void BM_LoadLibrary(benchmark::State& state) {
  const auto files = shippedSymbols();
  rt::Fonts::ensureBundled();
  for (auto _ : state) {
    rt::Library library(kLibrary);
    for (const auto& f : files) benchmark::DoNotOptimize(library.create(f.library, f.name));
  }
  state.counters["symbols"] = static_cast<double>(files.size());
}
BENCHMARK(BM_LoadLibrary)->Unit(benchmark::kMillisecond);

void BM_LoadLibraryRaw(benchmark::State& state) {
  const auto files = shippedSymbols();
  rt::Fonts::ensureBundled();
  for (auto _ : state) {
    for (const auto& f : files) {
      std::ifstream in(f.path, std::ios::binary);
      std::stringstream data;
      data << in.rdbuf();
      const std::string bytes = data.str();
      RsvgHandle* h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), nullptr);
      benchmark::DoNotOptimize(h);
      if (h) g_object_unref(h);
    }
  }
  state.counters["symbols"] = static_cast<double>(files.size());
}
BENCHMARK(BM_LoadLibraryRaw)->Unit(benchmark::kMillisecond);

// The real root on a headless stage, a frame every 1/60 s of the system
// clock, timing the work of every frame.
class Road {
 public:
  using Clock = std::chrono::steady_clock;

  Road() : storage_(fs::temp_directory_path() / "gnawbright-bench-storage") {
    fs::remove_all(storage_);
    rt::Storage::setDirectory(storage_);
    // A launch: nothing of the game has run in this process yet, and no
    // symbol is loaded.
    rt::Library::instance().setRoot({});
    rt::DesktopServices::install(std::make_unique<rt::HeadlessDesktopServices>());
    platform_ = std::make_unique<rt::HeadlessPlatform>(1280, 720);
    rt::setClock(std::make_shared<rt::SystemClock>());
    start_ = next_ = Clock::now();
    root_ = OApplication::CreateOnStage<Coilrun>(platform_->stage());
  }
  ~Road() {
    root_->Free();
    platform_->stage().removeChildren();
    root_.reset();
    platform_.reset();
    fs::remove_all(storage_);
  }

  rt::HeadlessPlatform& platform() { return *platform_; }
  Coilrun& root() { return *root_; }
  template <class T>
  T* Window() const {
    return dynamic_cast<T*>(root_->iWindow.get());
  }

  // One frame; its time counts towards the longest since the last reset.
  void Step() {
    std::this_thread::sleep_until(next_);
    next_ += std::chrono::microseconds(1000000 / 60);
    const auto t0 = Clock::now();
    platform_->runFrame();
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (frames_ > 0) longest_ = std::max(longest_, ms);
    if (root_->iWindow) {
      double& in = longestIn_[std::type_index(typeid(*root_->iWindow))];
      in = std::max(in, ms);
    }
    if (std::getenv("GNAW_BENCH_FRAMES") && ms > (std::getenv("GNAW_BENCH_ALL") ? 0 : 30))
      std::fprintf(stderr, "frame %d: %.1f ms from %.6f s, %s\n", frames_, ms,
                   std::chrono::duration<double>(t0.time_since_epoch()).count(),
                   root_->iWindow ? typeid(*root_->iWindow).name() : "(no window)");
    busy_ += ms;
    ++frames_;
  }
  // Frames until `done`, running `each` before every frame; false when it
  // does not hold within `maxFrames`.
  bool Until(const std::function<bool()>& done, int maxFrames, const std::function<void(int)>& each = {}) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      if (each) each(i);
      Step();
    }
    return done();
  }
  // A player's tap on the middle of the object, a frame apart, again every
  // half second while `done` does not hold (a tap during a screen's opening
  // is not taken).
  bool TapUntil(const std::function<rt::Point()>& where, const std::function<bool()>& done, int maxFrames = 600) {
    return Until(done, maxFrames, [&](int i) {
      if (i % 30 != 0) return;
      const rt::Point at = where();
      platform_->click(at.x, at.y);
    });
  }
  // The shown object of that name, searched from the stage down.
  rt::DisplayObject* Named(const std::string& name) {
    std::function<rt::DisplayObject*(rt::DisplayObject&)> find = [&](rt::DisplayObject& o) -> rt::DisplayObject* {
      if (!o.visible()) return nullptr;
      if (o.name() == name) return &o;
      if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&o))
        for (const auto& child : c->children())
          if (auto* hit = find(*child)) return hit;
      return nullptr;
    };
    return find(platform_->stage());
  }
  static rt::Point Middle(const rt::DisplayObject& o) {
    const rt::Rectangle b = o.getBounds(nullptr);
    return {b.x + b.width / 2, b.y + b.height / 2};
  }

  // From launch to the main menu: the splash, the preloader, the story and a
  // tap on its Skip (the back key when the tap does not get through).
  bool ToMenu(int* skippedByKey = nullptr) {
    int comicsFrames = 0;
    return Until([&] { return Window<OWMenu>() != nullptr; }, 60 * 30,
                 [&](int) {
                   auto* comics = Window<OWComics>();
                   if (!comics || !comics->iYes) return;
                   ++comicsFrames;
                   if (comicsFrames == 2) {
                     const rt::Point at = Middle(*comics->iYes);
                     platform_->click(at.x, at.y);
                   } else if (comicsFrames == 4) {
                     platform_->keyDown(Coilrun::kKeyEscape);
                     platform_->keyUp(Coilrun::kKeyEscape);
                     if (skippedByKey) ++*skippedByKey;
                   }
                 });
  }

  void ResetTiming() {
    longest_ = busy_ = 0;
    frames_ = 0;
  }
  double longest() const { return longest_; }
  // The longest frame after which T was the current window (the frame that
  // opened it included), since the start.
  template <class T>
  double longestIn() const {
    auto it = longestIn_.find(std::type_index(typeid(T)));
    return it == longestIn_.end() ? 0 : it->second;
  }
  double busy() const { return busy_; }
  int frames() const { return frames_; }
  double sinceStart() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

 private:
  fs::path storage_;
  std::unique_ptr<rt::HeadlessPlatform> platform_;
  std::shared_ptr<Coilrun> root_;
  Clock::time_point start_, next_;
  double longest_ = 0, busy_ = 0;
  int frames_ = 0;
  std::map<std::type_index, double> longestIn_;
};

// Counters: longest_frame_ms, the longest frame after the first, including
// the main menu's first second; frames; road_ms, the wall time of the road
// (the splash itself takes its fixed seconds); story_frame_ms, the longest
// frame of the story, the one that opens it included. GNAW_BENCH_FRAMES=1
// lists every frame over 30 ms (with GNAW_BENCH_ALL=1 every frame) with its
// start on the steady clock (for `perf record -k CLOCK_MONOTONIC`) and the
// window it left current.
void BM_StartToMenu(benchmark::State& state) {
  for (auto _ : state) {
    Road road;
    int skippedByKey = 0;
    if (!road.ToMenu(&skippedByKey)) state.SkipWithError("the main menu never opened");
    const double roadMs = road.sinceStart();
    for (int i = 0; i < 60; ++i) road.Step();
    state.SetIterationTime(road.busy() / 1000);
    state.counters["road_ms"] = roadMs;
    state.counters["longest_frame_ms"] = road.longest();
    state.counters["frames"] = road.frames();
    state.counters["skipped_by_key"] = skippedByKey;
    state.counters["story_frame_ms"] = road.longestIn<OWComics>();
  }
}
BENCHMARK(BM_StartToMenu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// From the main menu to the first level of the session, with taps on Play,
// the first pack and its first level, until the board takes moves; then the
// in-game menu and back to the main menu. Counters: open_ms, from the tap on
// the level to the board; longest_frame_ms, the longest frame of the whole
// way from the tap on Play; ingame_menu_frame_ms, the longest frame of the
// in-game menu, the one that opens it included; frames.
void BM_OpenLevel(benchmark::State& state) {
  for (auto _ : state) {
    Road road;
    if (!road.ToMenu()) {
      state.SkipWithError("the main menu never opened");
      break;
    }
    for (int i = 0; i < 30; ++i) road.Step();
    road.ResetTiming();
    auto tile = [](Scroller& strip, int index) {
      const rt::Rectangle r = strip.itemsRects.at(static_cast<size_t>(index));
      return strip.strip()->localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
    };
    bool ok = road.TapUntil([&] { return Road::Middle(*road.Window<OWMenu>()->iPlay); },
                            [&] { return road.Window<OWSelectPack>() != nullptr; });
    ok = ok && road.TapUntil([&] { return tile(*road.Window<OWSelectPack>()->scroller, 1); },
                             [&] { return road.Window<OWSelectLevel>() != nullptr; });
    double openMs = 0;
    if (ok) {
      auto* levels = road.Window<OWSelectLevel>();
      ok = road.TapUntil([&] { return tile(*levels->scrollerRow, 0); },
                         [&] { return road.Window<OWGame>() != nullptr; });
      const auto tapped = Road::Clock::now();
      ok = ok && road.Until([&] { return road.Window<OWGame>()->State() == OWGame::ST_PLAY; }, 600);
      openMs = std::chrono::duration<double, std::milli>(Road::Clock::now() - tapped).count();
    }
    // The in-game menu, and from it the main menu.
    if (ok) {
      for (int i = 0; i < 30; ++i) road.Step();
      // The first level teaches: its blocker holds the screen until a tap.
      auto* screen = road.Window<OWGame>();
      if (screen->blockerSprite && screen->blockerSprite->visible()) {
        const rt::Point at = Road::Middle(*screen->blockerSprite);
        road.platform().click(at.x, at.y);
        for (int i = 0; i < 30; ++i) road.Step();
      }
      ok = road.TapUntil(
          [&] {
            auto* button = road.Named("btnMenu");
            return button ? Road::Middle(*button) : rt::Point{-1, -1};
          },
          [&] { return road.Window<OWInGameMenu>() != nullptr; });
      ok = ok && road.Until([&] { return road.Window<OWMenu>() != nullptr; }, 600,
                            [&](int i) {
                              if (i % 30 != 0 || !road.Window<OWInGameMenu>()) return;
                              if (auto* menu = road.Window<OWInGameMenu>()->iMenu.get()) {
                                const rt::Point at = Road::Middle(*menu);
                                road.platform().click(at.x, at.y);
                              }
                            });
      for (int i = 0; i < 60 && ok; ++i) road.Step();
    }
    if (!ok) state.SkipWithError("the level or the way back did not open");
    state.SetIterationTime(road.busy() / 1000);
    state.counters["open_ms"] = openMs;
    state.counters["ingame_menu_frame_ms"] = road.longestIn<OWInGameMenu>();
    state.counters["longest_frame_ms"] = road.longest();
    state.counters["frames"] = road.frames();
  }
}
BENCHMARK(BM_OpenLevel)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
