// One displayed frame with many running tweens of display objects: the board
// moves a tween pair per mouse segment and per bag, so a few hundred at once
// must cost far less than a 60 fps frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/core/FrameLoop.h"
#include "runtime/display/Sprite.h"
#include "runtime/tween/Tween.h"

namespace {

void BM_TweenFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<std::shared_ptr<rt::Sprite>> sprites;
  std::vector<std::shared_ptr<rt::Tween>> tweens;
  for (int i = 0; i < count; ++i) {
    sprites.push_back(std::make_shared<rt::Sprite>());
    auto t = std::make_shared<rt::Tween>(rt::TweenProperty::of(sprites.back(), "x"), rt::easing::Regular::easeInOut, 0,
                                         100, 0);
    t->looping(true);
    tweens.push_back(t);
  }
  for (auto _ : state) rt::FrameLoop::instance().deliverFrameEvent();
  state.counters["tweens"] = count;
}
BENCHMARK(BM_TweenFrame)->Arg(100)->Arg(1000);

}  // namespace
