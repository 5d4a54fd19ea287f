/*
 * Fades a whole object. Start settles the end alpha and the step, then each Play adds one step
 * until Reached reports the end, which is then set exactly so that rounding leaves no remainder.
 */
#include "engine/interface/animators/OA_Alpha.h"

#include <cmath>

#include "engine/interface/OIObject.h"

OA_Alpha::OA_Alpha(const rt::Record& record, OIObject* target)
    : OAnimator(target),
      iSAlpha(Param(record, "iSAlpha")),
      iEAlpha(Param(record, "iEAlpha")),
      iPIter(Count(record, "iPIter")) {}

rt::Value OA_Alpha::Record(double from, double to, int steps) {
  return rt::makeRecord({{"F", MakeF()}, {"iSAlpha", from}, {"iEAlpha", to}, {"iPIter", steps}});
}

int OA_Alpha::Start() {
  const double start = iSAlpha >= 0 ? iSAlpha : target_->alpha();
  end_ = iEAlpha >= 0 ? iEAlpha : target_->alpha();
  // From 1 to 0 in 4 steps this is -0.25, so the first Play gives 0.75.
  step_ = (end_ - start) / iPIter;
  target_->visible(true);
  target_->alpha(start);
  return std::fabs(step_) > 0.001 ? stPlay : stEnd;
}

void OA_Alpha::Play() {
  const double next = target_->alpha() + step_;
  if (Reached(next, step_, end_)) {
    target_->alpha(end_);
    if (target_->alpha() == 0) target_->visible(false);
    state_ = stEnd;
  } else {
    target_->alpha(next);
  }
}
