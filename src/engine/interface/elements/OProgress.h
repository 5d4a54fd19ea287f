#pragma once
// A progress bar made of two bars of one size that its layout rows bind: the
// empty bar `iProgressBG` and the full bar `iProgress`. Setting a value
// repaints the empty bar's own picture: the full bar's columns up to the
// value's share of the width, the empty bar's original pixels after it.
#include <memory>

#include "engine/interface/OIObject.h"
#include "runtime/display/Bitmap.h"

namespace rt {
class BitmapData;
}

class OProgress : public OIObject {
 public:
  explicit OProgress(rt::Value rows = nullptr, rt::Value animators = nullptr);

  std::shared_ptr<rt::Bitmap> iProgressBG;
  std::shared_ptr<rt::Bitmap> iProgress;

  double prValue() const { return value_; }
  // Clamped to 0..100; the bar is repainted only when the value shown changes.
  void prValue(double value);

  void Free() override;

 protected:
  void BindFields(OFieldTable& table) override;
  void Init() override;

 private:
  std::shared_ptr<rt::BitmapData> empty_;  // the empty bar as it was built
  double value_ = 0;
  bool shown_ = false;
};
