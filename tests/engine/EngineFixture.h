#pragma once
// A headless stage of a chosen size (the statics guard resets the engine's
// state around every test), the design frame fitted to it, and frames run at chosen clock gaps.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/OGlobal.h"
#include "engine/display/OSprite.h"
#include "runtime/core/FrameLoop.h"
#include "runtime/platform/headless/HeadlessDesktopServices.h"
#include "runtime/platform/headless/HeadlessPlatform.h"

class EngineFixture : public ::testing::Test {
 protected:
  explicit EngineFixture(int width = 800, int height = 600, const char* os = "Linux 6.1") {
    auto services = std::make_unique<rt::HeadlessDesktopServices>();
    services->info.os = os;
    desktop = services.get();
    rt::DesktopServices::install(std::move(services));
    platform = std::make_unique<rt::HeadlessPlatform>(width, height);
    OGlobal::prStage(&platform->stage());
    rescaleRoot = std::make_shared<rt::Sprite>();
    OGlobal::Rescale(*rescaleRoot, false);
  }
  ~EngineFixture() override { platform->stage().removeChildren(); }

  rt::Stage& stage() { return platform->stage(); }
  // One displayed frame, `gapMs` after the previous one.
  void frame(int gapMs = 17) {
    platform->clock().advance(gapMs);
    rt::FrameLoop::instance().runFrame();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // A sprite row that draws a filled w x h rectangle (pixels) at (x, y).
  static rt::Value RectRow(double w, double h, double x = 0, double y = 0) {
    static const rt::Value f = OSprite::Factory([](const rt::Array& row) {
      auto s = std::make_shared<OSprite>();
      s->graphics().beginFill(0x336699);
      s->graphics().drawRect(row->get(3).toNumber(), row->get(4).toNumber(), row->get(1).toNumber(),
                             row->get(2).toNumber());
      return s;
    });
    return rt::makeArray({f, w, h, x, y});
  }

  // A layout row: a sprite row followed by the receiving field, index and visibility.
  static rt::Value Bound(const rt::Value& spriteRow, rt::Value field, int index, bool visible) {
    rt::Array row = rt::makeArray(spriteRow.array()->items);
    row->push(std::move(field));
    row->push(index);
    row->push(visible);
    return row;
  }

  rt::HeadlessDesktopServices* desktop = nullptr;
  std::unique_ptr<rt::HeadlessPlatform> platform;
  std::shared_ptr<rt::Sprite> rescaleRoot;
};
