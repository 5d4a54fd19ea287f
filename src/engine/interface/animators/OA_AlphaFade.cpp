/*
 * Cross-fades pairs of children. Start checks the two lists and gathers the pairs, and Play moves
 * both sides of each pair by the same step in opposite directions. The first pair's running alpha
 * decides when all pairs finish.
 */
#include "engine/interface/animators/OA_AlphaFade.h"

#include "engine/interface/OIObject.h"

namespace {
rt::Array toArray(const std::vector<int>& v) {
  rt::Array a = rt::makeArray();
  for (int i : v) a->push(i);
  return a;
}
}  // namespace

OA_AlphaFade::OA_AlphaFade(const rt::Record& record, OIObject* target)
    : OAnimator(target),
      iSAlpha(Param(record, "iSAlpha")),
      iEAlpha(Param(record, "iEAlpha")),
      iSInd(Indices(record, "iSInd")),
      iEInd(Indices(record, "iEInd")),
      iPIter(Count(record, "iPIter")) {}

rt::Value OA_AlphaFade::Record(std::vector<int> outgoing, std::vector<int> incoming, double from, double to,
                               int steps) {
  return rt::makeRecord({{"F", MakeF()},
                         {"iSInd", toArray(outgoing)},
                         {"iEInd", toArray(incoming)},
                         {"iSAlpha", from},
                         {"iEAlpha", to},
                         {"iPIter", steps}});
}

int OA_AlphaFade::Start() {
  pairs_.clear();
  if (!iSInd || !iEInd || iSInd->size() != iEInd->size() || iSInd->empty()) return stEnd;
  for (size_t k = 0; k < iSInd->size(); ++k) {
    auto out = Child((*iSInd)[k]);
    auto in = Child((*iEInd)[k]);
    if (!out || !in) {
      // Children are changed only in the loop below, so a missing child in a later pair leaves the
      // earlier pairs as they were.
      pairs_.clear();
      return stEnd;
    }
    const double start = iSAlpha >= 0 ? iSAlpha : out->alpha();
    const double end = iEAlpha >= 0 ? iEAlpha : in->alpha();
    // From 1 to 0 in 4 steps the step is -0.25: after one Play the outgoing child is at 0.75 and
    // the incoming one at 0.25.
    pairs_.push_back({out, in, start, end, (end - start) / iPIter});
  }
  for (const Pair& p : pairs_) {
    p.out->alpha(p.start);
    p.in->alpha(p.end);
    OIObject::ShowDisplay(*p.out, true);
    OIObject::ShowDisplay(*p.in, true);
  }
  value_ = pairs_[0].start;
  return stPlay;
}

void OA_AlphaFade::Play() {
  value_ += pairs_[0].step;
  // Equal start and end give a step of 0, which Reached counts as arrived, so the first Play
  // finishes.
  if (Reached(value_, pairs_[0].step, pairs_[0].end)) {
    for (const Pair& p : pairs_) {
      // Exact end values are set here because pairs with other starts or steps need not have
      // arrived together with the first.
      p.out->alpha(p.end);
      p.in->alpha(p.start);
      if (p.out->alpha() == 0) OIObject::ShowDisplay(*p.out, false);
      if (p.in->alpha() == 0) OIObject::ShowDisplay(*p.in, false);
    }
    state_ = stEnd;
  } else {
    for (const Pair& p : pairs_) {
      p.out->alpha(p.out->alpha() + p.step);
      p.in->alpha(p.in->alpha() - p.step);
    }
  }
}
