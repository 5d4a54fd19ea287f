#pragma once
// Cross-fades children of the target: child iSInd[k] goes from iSAlpha to
// iEAlpha while child iEInd[k] goes the other way, in iPIter steps, in step
// with the first pair. Children left at alpha 0 are hidden at the end. Lists
// that are missing, empty, of unequal length or naming a child that is not
// there end the animator at once, touching nothing.
#include <vector>

#include "engine/interface/animators/OAnimator.h"

class OA_AlphaFade : public OAnimator {
 public:
  OA_AlphaFade(const rt::Record& record, OIObject* target);

  static std::shared_ptr<OA_AlphaFade> Make(const rt::Record& record, OIObject* target = nullptr) {
    return MakeFrom<OA_AlphaFade>(record, target);
  }
  // The maker value for a record's "F".
  static const rt::Value& MakeF() { return MakerOf<OA_AlphaFade>(); }
  // {F: MakeF(), iSInd: outgoing, iEInd: incoming, iSAlpha: from, iEAlpha: to, iPIter: steps}
  static rt::Value Record(std::vector<int> outgoing, std::vector<int> incoming, double from, double to, int steps);

  double iSAlpha;
  double iEAlpha;
  std::optional<std::vector<int>> iSInd;
  std::optional<std::vector<int>> iEInd;
  int iPIter;

  void Play() override;

 protected:
  int Start() override;

 private:
  struct Pair {
    std::shared_ptr<rt::DisplayObject> out;
    std::shared_ptr<rt::DisplayObject> in;
    double start;
    double end;
    double step;
  };
  std::vector<Pair> pairs_;
  double value_ = 0;  // the running alpha of the first outgoing child
};
