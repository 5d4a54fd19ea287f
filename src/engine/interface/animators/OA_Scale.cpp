/*
 * Scales an object about its middle. Start and Play both set sizes through ScaleTo, and the
 * target's scaleX serves as the running value for both axes.
 */
#include "engine/interface/animators/OA_Scale.h"

#include <cmath>

#include "engine/interface/OIObject.h"

OA_Scale::OA_Scale(const rt::Record& record, OIObject* target)
    : OAnimator(target),
      iSScale(Param(record, "iSScale")),
      iEScale(Param(record, "iEScale")),
      iPIter(Count(record, "iPIter")) {}

rt::Value OA_Scale::Record(double from, double to, int steps) {
  return rt::makeRecord({{"F", MakeF()}, {"iSScale", from}, {"iEScale", to}, {"iPIter", steps}});
}

void OA_Scale::ScaleTo(double scale) {
  // The old extent must be read before the scales change, as it cannot be had afterwards.
  const double w = target_->prWidth(), h = target_->prHeight();
  target_->scaleX(scale);
  target_->scaleY(scale);
  // A width that grows from 100 to 150 gives a shift of -25, half the growth on each side.
  target_->Move((w - target_->prWidth()) / 2, (h - target_->prHeight()) / 2);
}

int OA_Scale::Start() {
  const double start = iSScale >= 0 ? iSScale : target_->scaleX();
  end_ = iEScale >= 0 ? iEScale : target_->scaleX();
  step_ = (end_ - start) / iPIter;
  ScaleTo(start);
  return std::fabs(step_) > 0.00001 ? stPlay : stEnd;
}

void OA_Scale::Play() {
  const double next = target_->scaleX() + step_;
  if (Reached(next, step_, end_)) {
    ScaleTo(end_);
    state_ = stEnd;
  } else {
    ScaleTo(next);
  }
}
