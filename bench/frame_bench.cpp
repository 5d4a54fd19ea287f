// What one frame of the steady main menu costs at 1920 x 1080, through the
// real root on a headless stage and its virtual clock: composed only where it
// changed (BM_MenuFrame, as the game runs) and composed whole
// (BM_MenuFrameFull, as with --full-redraw). The menu is left to settle for
// ten seconds first; its small idle animations go on while it is timed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/Coilrun.h"
#include "game/windows/OWComics.h"
#include "game/windows/OWMenu.h"
#include "runtime/io/Storage.h"
#include "runtime/platform/headless/HeadlessDesktopServices.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/render/Compositor.h"

namespace {

namespace fs = std::filesystem;

class Menu {
 public:
  explicit Menu(bool fullRedraw) : storage_(fs::temp_directory_path() / "gnawbright-bench-menu") {
    fs::remove_all(storage_);
    rt::Storage::setDirectory(storage_);
    rt::DesktopServices::install(std::make_unique<rt::HeadlessDesktopServices>());
    platform_ = std::make_unique<rt::HeadlessPlatform>(1920, 1080);
    platform_->fullRedraw(fullRedraw);
    root_ = OApplication::CreateOnStage<Coilrun>(platform_->stage());
    // The story comes first: its Skip, or the back key when the tap is not taken.
    for (int i = 0, comics = 0; i < 60 * 60 && !dynamic_cast<OWMenu*>(root_->iWindow.get()); ++i) {
      if (auto* c = dynamic_cast<OWComics*>(root_->iWindow.get()); c && c->iYes && ++comics % 60 == 2) {
        const rt::Rectangle b = c->iYes->getBounds(nullptr);
        platform_->click(b.x + b.width / 2, b.y + b.height / 2);
      } else if (c && comics % 60 == 30) {
        platform_->keyDown(Coilrun::kKeyEscape);
        platform_->keyUp(Coilrun::kKeyEscape);
      }
      platform_->step();
    }
    ready_ = dynamic_cast<OWMenu*>(root_->iWindow.get()) != nullptr;
    platform_->step(600);
  }
  ~Menu() {
    root_->Free();
    platform_->stage().removeChildren();
    root_.reset();
    platform_.reset();
    fs::remove_all(storage_);
  }
  bool ready() const { return ready_; }
  rt::HeadlessPlatform& platform() { return *platform_; }

 private:
  fs::path storage_;
  std::unique_ptr<rt::HeadlessPlatform> platform_;
  std::shared_ptr<Coilrun> root_;
  bool ready_ = false;
};

void menuFrames(benchmark::State& state, bool fullRedraw) {
  Menu menu(fullRedraw);
  if (!menu.ready()) {
    state.SkipWithError("the main menu never opened");
    return;
  }
  rt::Compositor::shared().resetStats();
  for (auto _ : state) menu.platform().step();
  const auto& stats = rt::Compositor::shared().stats();
  // The share of the frame's pixels composed anew, on average.
  state.counters["composed_share"] = static_cast<double>(stats.damagedPixels) /
                                     (1920.0 * 1080.0 * static_cast<double>(state.iterations()));
}

void BM_MenuFrame(benchmark::State& state) { menuFrames(state, false); }
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MenuFrameFull(benchmark::State& state) { menuFrames(state, true); }
BENCHMARK(BM_MenuFrameFull)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
