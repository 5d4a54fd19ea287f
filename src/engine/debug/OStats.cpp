/*
 * Builds four text lines and a graph when the panel reaches the stage, samples the clock on each
 * frame and redraws the figures about once a second. Build and Release are paired by built_, so
 * the frame and press listeners run only while lines_ and graph_ are set. OnEnterFrame counts
 * frames and calls Refresh, which reads OSystem's memory figure and restarts the count. memory_
 * and max_ survive Release, so a panel added again keeps its earlier peak.
 */
#include "engine/debug/OStats.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/OGlobal.h"
#include "engine/debug/OSystem.h"
#include "runtime/core/Clock.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/text/Fonts.h"

namespace {
constexpr uint32_t kFpsColour = 0xFFFFFF00, kMsColour = 0xFF00FF00, kMemColour = 0xFF00FFFF, kMaxColour = 0xFFFF7000;
constexpr const char* kLabels[] = {"FPS:", "MS:", "MEM:", "MAX:"};

// At most three decimals, trailing zeros dropped: 51.23449 gives 51.234 and 51.5 stays 51.5.
std::string ThreeDecimals(double v) {
  std::ostringstream s;
  s << std::round(v * 1000) / 1000;
  return s.str();
}
}  // namespace

OStats::OStats() {
  if (sCurrent && sCurrent->parent()) sCurrent->parent()->removeChild(sCurrent);
  sCurrent = this;
  addEventListener(rt::Event::ADDED_TO_STAGE, this, &OStats::Build);
  addEventListener(rt::Event::REMOVED_FROM_STAGE, this, &OStats::Release);
}

OStats::~OStats() {
  // sCurrent owns nothing, so it must be cleared before the next constructor could reach a
  // destroyed panel. The test keeps an old panel from clearing a newer one's entry.
  if (sCurrent == this) sCurrent = nullptr;
}

std::string OStats::Line(int index) const {
  return index >= 0 && index < 4 && lines_[index] ? lines_[index]->text() : "";
}

void OStats::Build(rt::Event&) {
  if (built_) return;
  built_ = true;
  graphics().clear();
  graphics().beginFill(0x000033);
  graphics().drawRect(0, 0, kWidth, kHeight);
  graphics().endFill();
  for (int i = 0; i < 4; ++i) {
    auto& field = lines_[i];
    field = std::make_shared<rt::TextField>();
    field->mouseEnabled(false);
    field->defaultTextFormat(rt::TextFormat(rt::Fonts::debugFamily, 9, 0xFFFFFF));
    field->width(kWidth);
    field->height(12);
    field->y(i * 12.5);
    field->text(kLabels[i]);
    addChild(field);
  }
  graph_ = rt::BitmapData::create(kWidth, kGraphHeight, false, 0xFF000033);
  graphView_ = std::make_shared<rt::Bitmap>(graph_);
  graphView_->y(kHeight - kGraphHeight);
  addChild(graphView_);
  // Both clocks start here, so the time before the panel was shown enters neither the first MS
  // figure nor the first count.
  lastFrame_ = lastRefresh_ = rt::getTimer();
  frames_ = 0;
  addEventListener(rt::Event::ENTER_FRAME, this, &OStats::OnEnterFrame);
  addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OStats::OnMouseDown);
}

void OStats::Release(rt::Event&) {
  if (!built_) return;
  built_ = false;
  // The handlers write through lines_ and graph_, so they are taken off before those pointers are
  // cleared.
  removeEventListener(rt::Event::ENTER_FRAME, this, &OStats::OnEnterFrame);
  removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &OStats::OnMouseDown);
  removeChildren();
  for (auto& field : lines_) field = nullptr;
  graphView_ = nullptr;
  graph_ = nullptr;
}

void OStats::OnEnterFrame(rt::Event&) {
  const int now = rt::getTimer();
  ms_ = now - lastFrame_;
  lastFrame_ = now;
  ++frames_;
  lines_[1]->text("MS: " + std::to_string(ms_));
  // At a steady 17 ms a frame the 59th frame triggers this, after 1003 ms.
  if (now - lastRefresh_ > 1000) Refresh(now);
}

void OStats::Refresh(int now) {
  // The factor turns bytes into megabytes: 51380224 bytes give 49.017.
  memory_ = std::round(OSystem::MemoryInUse() * 0.000000954 * 1000) / 1000;
  max_ = std::max(max_, memory_);
  const double rate = stage() ? stage()->frameRate() : OGlobal::FPS();

  // Scroll one column left and mark the new right-most one.
  auto previous = graph_->clone();
  // The clone holds the old pixels while graph_ is wiped. Its columns 1 to 69 land on 0 to 68,
  // which leaves column 69 in the background colour for the new marks.
  graph_->fillRect(graph_->rect(), 0xFF000033);
  graph_->copyPixels(*previous, {1, 0, kWidth - 1, kGraphHeight}, 0, 0);
  auto mark = [&](double share, uint32_t colour) {
    // Row 0 is the top: a share of 1 gives row 0, 0.5 gives 49 - 24 = 25, and 0 gives 49. Clamping
    // keeps larger shares inside the graph.
    const int row = kGraphHeight - 1 - static_cast<int>(std::clamp(share, 0.0, 1.0) * (kGraphHeight - 1));
    graph_->setPixel32(kWidth - 1, row, colour);
  };
  mark(rate > 0 ? frames_ / rate : 0, kFpsColour);
  // 100 ms or more reaches the top; 17 ms gives row 41.
  mark(ms_ / 100.0, kMsColour);
  mark(max_ > 0 ? memory_ / max_ : 0, kMemColour);
  // Later marks win a shared row: while memory is at its peak, this one covers the memory mark on
  // row 0.
  mark(1, kMaxColour);

  std::ostringstream fps;
  fps << "FPS: " << frames_ << " / " << rate;
  lines_[0]->text(fps.str());
  lines_[2]->text("MEM: " + ThreeDecimals(memory_));
  lines_[3]->text("MAX: " + ThreeDecimals(max_));
  frames_ = 0;
  lastRefresh_ = now;
}

void OStats::OnMouseDown(rt::MouseEvent&) {
  rt::Stage* s = stage();
  if (!s) return;
  s->frameRate(s->frameRate() + (mouseY() < kHeight / 2.0 ? 1 : -1));
}
