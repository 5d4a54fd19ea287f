#include "game/util/SBitmapConvert.h"

#include <algorithm>
#include <limits>

#include "engine/core/OGlobal.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

namespace {

// The holder stands on the stage while it is measured or drawn, and only then.
class OnStage {
 public:
  explicit OnStage(const std::shared_ptr<rt::Sprite>& holder) : holder_(holder), stage_(OGlobal::prStage()) {
    if (stage_) stage_->addChild(holder_);
  }
  ~OnStage() {
    if (stage_ && holder_->parent() == stage_) stage_->removeChild(holder_.get());
  }

 private:
  std::shared_ptr<rt::Sprite> holder_;
  rt::Stage* stage_;
};

}  // namespace

SBitmapConvert::SBitmapConvert(const std::shared_ptr<rt::MovieClip>& clip, double border, int maxFrames)
    : SBitmapConvert(kDeferred, clip, border, maxFrames) {
  while (DrawNext()) {
  }
}

SBitmapConvert::SBitmapConvert(Deferred, const std::shared_ptr<rt::MovieClip>& clip, double border, int maxFrames) {
  if (!clip) return;
  holder_ = std::make_shared<rt::Sprite>();
  holder_->addChild(clip);
  clip->stop();
  // A clip has no more frames than it has; asking for more draws those it has.
  const int n = maxFrames == -1 ? clip->totalFrames() : std::min(maxFrames, clip->totalFrames());
  if (n <= 0) return;
  frames_ = n;
  border_ = border;
  clip_ = clip;
}

void SBitmapConvert::MeasureNext() {
  clip_->gotoAndStop(++measured_);
  const rt::Rectangle b = holder_->getBounds(holder_.get());
  left_ = std::min(left_, b.left());
  top_ = std::min(top_, b.top());
  right_ = std::max(right_, b.right());
  bottom_ = std::max(bottom_, b.bottom());
  if (measured_ < frames_) return;
  double width = right_ - left_ + 2 * border_;
  double height = bottom_ - top_ + 2 * border_;
  if (width <= 0) width = 1;
  if (height <= 0) height = 1;
  iSize = {left_ - border_, top_ - border_, width, height};

  // Whole pixels, the fraction cut off, but never none.
  pixelsWide_ = std::max(1, static_cast<int>(width));
  pixelsHigh_ = std::max(1, static_cast<int>(height));
  place_.translate(-left_, -top_);
}

bool SBitmapConvert::DrawNext() {
  if (!clip_) return false;
  OnStage on(holder_);
  // Measuring asks the art for each frame's bounds, a fifth of the cost of
  // drawing a frame: a call measures a few frames, before any is drawn.
  if (measured_ < frames_) {
    for (int i = 0; i < kMeasuresPerCall && measured_ < frames_; ++i) MeasureNext();
    return true;
  }
  auto bitmap = rt::BitmapData::create(pixelsWide_, pixelsHigh_, true, 0);
  clip_->gotoAndStop(static_cast<int>(iList.size()) + 1);
  bitmap->draw(*holder_, place_);
  iList.push_back(std::move(bitmap));
  if (static_cast<int>(iList.size()) == frames_) {
    clip_ = nullptr;
    holder_ = nullptr;
  }
  return true;
}
