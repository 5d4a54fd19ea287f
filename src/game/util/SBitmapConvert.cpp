#include "game/util/SBitmapConvert.h"

#include <algorithm>
#include <limits>

#include "engine/core/OGlobal.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"

SBitmapConvert::SBitmapConvert(const std::shared_ptr<rt::MovieClip>& clip, double border, int maxFrames) {
  if (!clip) return;
  auto holder = std::make_shared<rt::Sprite>();
  holder->addChild(clip);
  rt::Stage* stage = OGlobal::prStage();
  if (stage) stage->addChild(holder);
  clip->stop();

  // A clip has no more frames than it has; asking for more draws those it has.
  const int n = maxFrames == -1 ? clip->totalFrames() : std::min(maxFrames, clip->totalFrames());
  if (n > 0) {
    double left = std::numeric_limits<double>::infinity(), top = left;
    double right = -left, bottom = -left;
    for (int f = 1; f <= n; ++f) {
      clip->gotoAndStop(f);
      const rt::Rectangle b = holder->getBounds(holder.get());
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
    const int pixelsWide = std::max(1, static_cast<int>(width));
    const int pixelsHigh = std::max(1, static_cast<int>(height));
    rt::Matrix place;
    place.translate(-left, -top);
    for (int f = 1; f <= n; ++f) {
      auto bitmap = rt::BitmapData::create(pixelsWide, pixelsHigh, true, 0);
      clip->gotoAndStop(f);
      bitmap->draw(*holder, place);
      iList.push_back(std::move(bitmap));
    }
  }
  if (stage) stage->removeChild(holder.get());
}
