// Reading a save file and printing it for a maintainer: both must grow in
// step with the file, whatever a damaged or hostile file holds. A save with
// member counts far beyond the game's own (a few hundred) shows the growth:
// each doubling of the members should double the time, not quadruple it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/SaveDump.h"
#include "runtime/io/Amf3.h"

namespace {

// The root cache with `members` dynamic members, the shape a save takes
// when something keeps adding entries to one category.
std::vector<uint8_t> saveWith(int members) {
  rt::Record root = rt::makeRecord({}, "OCacheClass");
  for (int i = 0; i < members; ++i) root->fields.emplace_back("entry" + std::to_string(i), i);
  return rt::Amf3::encode(rt::Value(root));
}

void BM_DecodeSave(benchmark::State& state) {
  const auto bytes = saveWith(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(rt::Amf3::decode(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DecodeSave)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// Printing the same saves for a maintainer, and a save whose links each hold
// the next one twice: as many links, but 2^links paths through them.
void BM_DumpSave(benchmark::State& state) {
  const auto bytes = saveWith(static_cast<int>(state.range(0)));
  const rt::Value tree = rt::Amf3::decode(bytes);
  for (auto _ : state) benchmark::DoNotOptimize(saveTreeJson(tree));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DumpSave)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_DumpSharedChain(benchmark::State& state) {
  rt::Record link = rt::makeRecord({{"end", true}});
  for (int64_t i = 0; i < state.range(0); ++i) link = rt::makeRecord({{"l", link}, {"r", link}});
  const rt::Value tree = rt::Amf3::decode(rt::Amf3::encode(rt::Value(link)));
  for (auto _ : state) benchmark::DoNotOptimize(saveTreeJson(tree));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DumpSharedChain)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(150)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

}  // namespace
