// The save at a window switch: the whole tree of a player with every level
// of the five packs played, packed and compared with the last write (the
// common case: nothing changed), or packed and written to disk, flushed and
// renamed (a level was finished). Either runs inside one frame of a window
// switch, so it must stay far below a 60 fps frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/OFileSystem.h"
#include "engine/core/OFileSystemANDROID.h"
#include "engine/game/OGame.h"
#include "runtime/core/Value.h"
#include "runtime/io/Storage.h"

namespace {

struct SaveHome {
  SaveHome() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "gnawbright-bench-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    rt::Storage::setDirectory(dir);
    OFileSystem::release();
    OFileSystem::init<OFileSystemANDROID>();
  }
  ~SaveHome() {
    OFileSystem::release();
    rt::Storage::setDirectory({});
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  std::filesystem::path dir;
};

// A player record as the progress registry writes it: five packs of 21 levels.
rt::Value playedRecord(int stars) {
  rt::Record packs = rt::makeRecord();
  for (int p = 0; p < 5; ++p) {
    rt::Record levels = rt::makeRecord();
    for (int l = 0; l < 21; ++l)
      levels->set(std::to_string(l),
                  rt::makeRecord(
                      {{"stars", stars}, {"moves", 20 + l}, {"bestMoves", 18 + l}, {"solutionUsed", false}}));
    packs->set(std::to_string(p), rt::makeRecord({{"level", levels}, {"bonusHintAdded", false}}));
  }
  return rt::makeRecord({{"pack", packs}, {"solutionNumber", 3}, {"levelsPassed", 105}});
}

void BM_SaveAtSwitch(benchmark::State& state) {
  const bool changed = state.range(0) != 0;
  SaveHome home;
  OGame game;
  game.prPlayerName("snake");
  int stars = 0;
  for (auto _ : state) {
    if (changed) stars = (stars + 1) % 4;
    game.SetCustomData("progress", playedRecord(stars), false);
    benchmark::DoNotOptimize(game.SaveCacheIfChanged());
  }
  state.SetLabel(changed ? "changed: written" : "unchanged: compared only");
}
BENCHMARK(BM_SaveAtSwitch)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
