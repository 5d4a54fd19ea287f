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
  OnStage on(holder_);
  clip->stop();

  // A clip has no more frames than it has; asking for more draws those it has.
  const int n = maxFrames == -1 ? clip->totalFrames() : std::min(maxFrames, clip->totalFrames());
  if (n <= 0) return;
  double left = std::numeric_limits<double>::infinity(), top = left;
  double right = -left, bottom = -left;
  for (int f = 1; f <= n; ++f) {
    clip->gotoAndStop(f);
    const rt::Rectangle b = holder_->getBounds(holder_.get());
    left = std::min(left, b.left());
    top = std::min(top, b.top());
    right = std::max(right, b.right());
    bottom = std::max(bottom, b.bottom());
  }
  double width = right - left + 2 * border;
  double height = bottom - top + 2 * border;
  if (width <= 0) width = 1;
  if (height <= 0) height = 1;
  iSize = {left - border, top - border, width, height};

  // Whole pixels, the fraction cut off, but never none.
  pixelsWide_ = std::max(1, static_cast<int>(width));
  pixelsHigh_ = std::max(1, static_cast<int>(height));
  place_.translate(-left, -top);
  frames_ = n;
  clip_ = clip;
}

bool SBitmapConvert::DrawNext() {
  if (!clip_) return false;
  OnStage on(holder_);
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
