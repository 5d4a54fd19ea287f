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
// tap does not get through, counted in skipped_by_key), and the main menu. Its
// time is the work done in those frames (the splash itself takes its fixed
// seconds of wall time); counters: longest_frame_ms, the longest frame after
// the first, frames, and road_ms, the wall time of the whole road.
#include <benchmark/benchmark.h>

#include <librsvg/rsvg.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/Coilrun.h"
#include "game/windows/OWComics.h"
#include "game/windows/OWMenu.h"
#include "gnaw/SourcePaths.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Clock.h"
#include "runtime/core/SystemClock.h"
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
      RsvgHandle* h =
          rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), nullptr);
      benchmark::DoNotOptimize(h);
      if (h) g_object_unref(h);
    }
  }
  state.counters["symbols"] = static_cast<double>(files.size());
}
BENCHMARK(BM_LoadLibraryRaw)->Unit(benchmark::kMillisecond);

void BM_StartToMenu(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const fs::path storage = fs::temp_directory_path() / "gnawbright-bench-storage";
  for (auto _ : state) {
    fs::remove_all(storage);
    rt::Storage::setDirectory(storage);
    // A launch: nothing of the game has run in this process yet (the
    // benchmark runs once), and no symbol is loaded.
    rt::Library::instance().setRoot({});
    rt::DesktopServices::install(std::make_unique<rt::HeadlessDesktopServices>());
    double longest = 0, busy = 0;
    int frames = 0, skippedByKey = 0;
    const auto start = Clock::now();
    {
      rt::HeadlessPlatform platform(1280, 720);
      rt::setClock(std::make_shared<rt::SystemClock>());
      auto root = OApplication::CreateOnStage<Coilrun>(platform.stage());
      auto next = Clock::now();
      int comicsFrames = 0;
      while (!std::dynamic_pointer_cast<OWMenu>(root->iWindow) && frames < 60 * 30) {
        std::this_thread::sleep_until(next);
        next += std::chrono::microseconds(1000000 / 60);
        const auto t0 = Clock::now();
        if (auto comics = std::dynamic_pointer_cast<OWComics>(root->iWindow); comics && comics->iYes) {
          // Skip, tapped where it shows once the story is up.
          ++comicsFrames;
          if (comicsFrames == 2) {
            const rt::Rectangle b = comics->iYes->getBounds(nullptr);
            platform.click(b.x + b.width / 2, b.y + b.height / 2);
          } else if (comicsFrames == 4) {
            // A tap that did not reach the window: the back key skips too.
            platform.keyDown(Coilrun::kKeyEscape);
            platform.keyUp(Coilrun::kKeyEscape);
            ++skippedByKey;
          }
        }
        platform.runFrame();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (frames > 0) longest = std::max(longest, ms);
        busy += ms;
        ++frames;
      }
      if (!std::dynamic_pointer_cast<OWMenu>(root->iWindow)) state.SkipWithError("the main menu never opened");
      root->Free();
      platform.stage().removeChildren();
    }
    state.SetIterationTime(busy / 1000);
    state.counters["road_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.counters["longest_frame_ms"] = longest;
    state.counters["frames"] = frames;
    state.counters["skipped_by_key"] = skippedByKey;
  }
  fs::remove_all(storage);
}
BENCHMARK(BM_StartToMenu)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
