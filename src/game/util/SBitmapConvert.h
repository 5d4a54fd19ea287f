#pragma once
// The clip rasteriser: every frame of a vector clip drawn once, at the size
// and scale the clip has when it is handed over, into equally sized
// transparent bitmaps, and where those bitmaps sit relative to the clip's
// registration point. Every player made from one converter shows the same
// bitmaps; none of them disposes of them.
//
// A long clip can be drawn a frame at a time, so that the work is spread
// over displayed frames:
//   auto frames = std::make_shared<SBitmapConvert>(SBitmapConvert::kDeferred, clip);
//   while (frames->DrawNext()) { /* on later frames */ }
#include <limits>
#include <memory>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Matrix.h"
#include "runtime/display/Rectangle.h"

namespace rt {
class MovieClip;
class Sprite;
}  // namespace rt

class SBitmapConvert {
 public:
  struct Deferred {};
  static constexpr Deferred kDeferred{};
  static constexpr int kMeasuresPerCall = 5;

  // Draws frames 1 to maxFrames of `clip` (-1: all of them; 0 or less: none)
  // with a margin of `border` pixels. The clip leaves its former parent for a
  // holder that stands on the stage while the frames are drawn, and is left
  // stopped. Without a clip nothing is drawn.
  explicit SBitmapConvert(const std::shared_ptr<rt::MovieClip>& clip, double border = 1, int maxFrames = -1);
  // Takes the clip as above but measures and draws nothing yet.
  SBitmapConvert(Deferred, const std::shared_ptr<rt::MovieClip>& clip, double border = 1, int maxFrames = -1);

  // Measures the next kMeasuresPerCall frames or, once all are measured
  // (iSize is then final), draws the next one into iList; false, doing nothing, once every frame is
  // drawn (the clip is then let go).
  bool DrawNext();
  bool Complete() const { return !clip_; }

  // The frame bitmaps in frame order, all of one size. The content touches
  // their top-left corner; the whole margin of twice the border lies along
  // the right and bottom edges.
  std::vector<std::shared_ptr<rt::BitmapData>> iList;
  // x, y: the bitmaps' top-left corner from the clip's registration point,
  // one border up and left of the union of the frames' bounds; width,
  // height: the bitmaps' size. In the units of the clip's parent.
  rt::Rectangle iSize;

 private:
  void MeasureNext();

  std::shared_ptr<rt::MovieClip> clip_;  // until every frame is drawn
  std::shared_ptr<rt::Sprite> holder_;
  int frames_ = 0, measured_ = 0;
  double border_ = 1;
  double left_ = std::numeric_limits<double>::infinity(), top_ = left_, right_ = -left_, bottom_ = -left_;
  int pixelsWide_ = 1, pixelsHigh_ = 1;
  rt::Matrix place_;
};
