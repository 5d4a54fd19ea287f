/*
 * Fades listed children together. Start makes one track for each child it finds, with its own end
 * and step, and Play advances them all while the first track's running alpha decides when to stop.
 */
#include "engine/interface/animators/OA_AlphaInd.h"

#include <cmath>

#include "engine/interface/OIObject.h"

OA_AlphaInd::OA_AlphaInd(const rt::Record& record, OIObject* target)
    : OAnimator(target),
      iSAlpha(Param(record, "iSAlpha")),
      iEAlpha(Param(record, "iEAlpha")),
      iInd(Indices(record, "iInd")),
      iPIter(Count(record, "iPIter")) {}

rt::Value OA_AlphaInd::Record(std::vector<int> children, double from, double to, int steps) {
  rt::Array ind = rt::makeArray();
  for (int i : children) ind->push(i);
  return rt::makeRecord({{"F", MakeF()}, {"iInd", ind}, {"iSAlpha", from}, {"iEAlpha", to}, {"iPIter", steps}});
}

int OA_AlphaInd::Start() {
  tracks_.clear();
  if (iInd)
    for (int index : *iInd)
      if (auto child = Child(index)) {
        const double start = iSAlpha >= 0 ? iSAlpha : child->alpha();
        // The end is read before the start alpha is applied below, so an absent iEAlpha means the
        // child's earlier alpha: from 0 back to 0.8 in 4 steps, the step is 0.2.
        const double end = iEAlpha >= 0 ? iEAlpha : child->alpha();
        tracks_.push_back({child, end, (end - start) / iPIter});
        OIObject::ShowDisplay(*child, true);
        child->alpha(start);
      }
  // Covers a missing list, an empty one and one whose indices all lack a child; tracks_[0] is used
  // from here on.
  if (tracks_.empty()) return stEnd;
  value_ = tracks_[0].child->alpha();
  return std::fabs(tracks_[0].step) > 0.001 ? stPlay : stEnd;
}

void OA_AlphaInd::Play() {
  value_ += tracks_[0].step;
  if (Reached(value_, tracks_[0].step, tracks_[0].end)) {
    for (const Track& t : tracks_) {
      t.child->alpha(t.end);
      OIObject::ShowDisplay(*t.child, t.end > 0);
    }
    state_ = stEnd;
  } else {
    for (const Track& t : tracks_) t.child->alpha(t.child->alpha() + t.step);
  }
}
