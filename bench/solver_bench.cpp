// Search speed of the level solver on a 7 x 7 board with three mice and no
// way out (the exit is walled in), so the search only ends on its budget.
#include <benchmark/benchmark.h>

#include "game/rules/LevelSolver.h"

namespace {

BoardRules::Setup sevenBySeven() {
  BoardRules::Setup s;
  s.columns = s.rows = 7;
  s.exit = {0, 6};
  s.stones = {{0, 5}, {1, 6}, {3, 3}};
  s.bags = {{4, 2}};
  s.cheese = {{5, 5}};
  s.mice = {{{2, 1}, {2, 0}, {1, 0}}, {{4, 4}, {4, 5}, {4, 6}}, {{6, 1}, {6, 2}, {6, 3}}};
  return s;
}

void BM_SolverStates(benchmark::State& state) {
  const auto setup = sevenBySeven();
  const uint64_t budget = static_cast<uint64_t>(state.range(0));
  uint64_t positions = 0;
  for (auto _ : state) {
    auto r = LevelSolver::solveMoves(setup, budget);
    benchmark::DoNotOptimize(r.states);
    positions += r.states;
  }
  state.counters["positions/s"] = benchmark::Counter(static_cast<double>(positions), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolverStates)->Arg(2'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
