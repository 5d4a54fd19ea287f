// Composing a frame of 60 bitmaps, 20 texts and 10 shapes at 1280 x 720 from
// the renderer's caches, against the floor of blitting the same 60 bitmaps
// with plain cairo calls; and the same frame composed by damage when nothing
// in it moved (BM_StillFrame), which finds no change and paints nothing.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/render/Compositor.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;

// Sixty pictures of 48 to 96 pixels with soft round content, as art rasters are.
std::vector<std::shared_ptr<rt::BitmapData>> pictures() {
  std::vector<std::shared_ptr<rt::BitmapData>> list;
  for (int i = 0; i < 60; ++i) {
    // The product runs through multiples of 7 only, so the sizes cycle through seven values: i = 0
    // gives 48, i = 1 gives 55, i = 6 gives 90, and i = 7 is back at 48.
    int size = 48 + (i * 7) % 49;
    auto bd = rt::BitmapData::create(size, size, true, 0);
    cairo_t* cr = cairo_create(bd->surface());
    cairo_set_source_rgba(cr, (i % 5) / 5.0, (i % 3) / 3.0, 0.6, 0.9);
    // The radius stays inside the square, about 21.8 for a size of 48, so the corners stay
    // transparent and a blit has to blend.
    cairo_arc(cr, size / 2.0, size / 2.0, size / 2.2, 0, 6.2832);
    cairo_fill(cr);
    cairo_destroy(cr);
    // Cairo drew straight into the surface, so the bitmap has to be told that its pixels changed.
    bd->markChanged();
    list.push_back(bd);
  }
  return list;
}

// Twelve columns by five rows, shared by scene() and the raw blit so that both put the pictures in
// the same places. Picture 59 lands at 11 * 104 + 8 = 1152 and 4 * 120 + 40 = 520, where even a 90
// pixel picture stays inside the frame.
int pictureX(int i) { return (i % 12) * 104 + 8; }
int pictureY(int i) { return (i / 12) * 120 + 40; }

std::shared_ptr<rt::Stage> scene(const std::vector<std::shared_ptr<rt::BitmapData>>& bitmaps) {
  auto stage = std::make_shared<rt::Stage>(kWidth, kHeight);
  stage->color(0x1E2A38);
  for (size_t i = 0; i < bitmaps.size(); ++i) {
    auto b = std::make_shared<rt::Bitmap>(bitmaps[i]);
    b->x(pictureX(static_cast<int>(i)));
    b->y(pictureY(static_cast<int>(i)));
    stage->addChild(b);
  }
  for (int i = 0; i < 20; ++i) {
    auto t = std::make_shared<rt::TextField>();
    t->defaultTextFormat(rt::TextFormat(rt::Fonts::gameFamily, 18, 0xFFFFFF, i % 2 == 0));
    // The number makes every text different, so no two fields show the same string.
    t->text("Рівень " + std::to_string(i + 1) + " · Größe");
    t->x((i % 5) * 250 + 10);
    t->y((i / 5) * 160 + 10);
    stage->addChild(t);
  }
  for (int i = 0; i < 10; ++i) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().lineStyle(2, 0xFFFFFF);
    s->graphics().beginFill(0xF2A93B, 0.8);
    s->graphics().drawRoundRect(0, 0, 110, 40, 16);
    // The last shape starts at 9 * 126 + 4 = 1138 and its 110 pixel body ends at 1248, inside the
    // frame.
    s->x(i * 126 + 4);
    s->y(660);
    stage->addChild(s);
  }
  return stage;
}

void BM_ComposeFrame(benchmark::State& state) {
  auto bitmaps = pictures();
  auto stage = scene(bitmaps);
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  rt::Compositor compositor;
  compositor.renderStage(*stage, frame);  // fills the caches
  // Drops the counts of the warm-up frame, so that the counter below covers the timed frames
  // alone.
  compositor.resetStats();
  for (auto _ : state) {
    compositor.renderStage(*stage, frame);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
  }
  // A steady frame draws everything from the caches.
  state.counters["rasterised"] = static_cast<double>(compositor.stats().rasterised);
  cairo_surface_destroy(frame);
}
BENCHMARK(BM_ComposeFrame)->Unit(benchmark::kMillisecond);

void BM_StillFrame(benchmark::State& state) {
  auto bitmaps = pictures();
  auto stage = scene(bitmaps);
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  rt::Compositor compositor;
  // Carries state from one renderChanges call to the next, so the first call and the timed ones
  // must share it and the frame surface.
  rt::Compositor::LastFrame last;
  compositor.renderChanges(*stage, frame, last);  // the first frame is composed whole
  compositor.resetStats();
  for (auto _ : state) benchmark::DoNotOptimize(compositor.renderChanges(*stage, frame, last).size());
  state.counters["painted"] = static_cast<double>(compositor.stats().painted);
  cairo_surface_destroy(frame);
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);

void BM_ComposeFrameRaw(benchmark::State& state) {
  auto bitmaps = pictures();
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
  for (auto _ : state) {
    cairo_t* cr = cairo_create(frame);
    cairo_set_source_rgb(cr, 0x1E / 255.0, 0x2A / 255.0, 0x38 / 255.0);
    // SOURCE replaces what the previous iteration left instead of blending with it; the pictures
    // then need OVER for their transparent corners.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    for (size_t i = 0; i < bitmaps.size(); ++i) {
      cairo_set_source_surface(cr, bitmaps[i]->surface(), pictureX(static_cast<int>(i)), pictureY(static_cast<int>(i)));
      cairo_paint(cr);
    }
    cairo_destroy(cr);
    // Finishes any pending cairo drawing before the pixels are read directly.
    cairo_surface_flush(frame);
    benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
  }
  cairo_surface_destroy(frame);
}
BENCHMARK(BM_ComposeFrameRaw)->Unit(benchmark::kMillisecond);

}  // namespace
