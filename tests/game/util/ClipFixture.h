#pragma once
// Vector clips made of plain rectangles, one per frame, for the clip
// rasteriser and the clip player.
#include <memory>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Rectangle.h"
#include "runtime/display/Shape.h"

// A clip whose frame i shows a filled rectangle rects[i].
inline std::shared_ptr<rt::MovieClip> RectClip(const std::vector<rt::Rectangle>& rects) {
  std::vector<rt::MovieClip::Frame> frames;
  for (const auto& r : rects) {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(r.x, r.y, r.width, r.height);
    frames.push_back({shape});
  }
  return std::make_shared<rt::MovieClip>(std::move(frames));
}

// A clip of `count` frames, each a 10 x 10 square.
inline std::shared_ptr<rt::MovieClip> SquareClip(int count) {
  return RectClip(std::vector<rt::Rectangle>(count, rt::Rectangle{0, 0, 10, 10}));
}
