#pragma once
// Fades the alpha of some children of the target (iInd, indices among its
// children) from iSAlpha to iEAlpha in iPIter steps, all in step with the
// first listed child. At the end each listed child is visible exactly when
// its alpha is above 0. Indices without a child are left out.
#include <vector>

#include "engine/interface/animators/OAnimator.h"

class OA_AlphaInd : public OAnimator {
 public:
  OA_AlphaInd(const rt::Record& record, OIObject* target);

  static std::shared_ptr<OA_AlphaInd> Make(const rt::Record& record, OIObject* target = nullptr) {
    return MakeFrom<OA_AlphaInd>(record, target);
  }
  // The maker value for a record's "F".
  static const rt::Value& MakeF() { return MakerOf<OA_AlphaInd>(); }
  // {F: MakeF(), iInd: children, iSAlpha: from, iEAlpha: to, iPIter: steps}
  static rt::Value Record(std::vector<int> children, double from, double to, int steps);

  double iSAlpha;
  double iEAlpha;
  std::optional<std::vector<int>> iInd;
  int iPIter;

  void Play() override;

 protected:
  int Start() override;

 private:
  struct Track {
    std::shared_ptr<rt::DisplayObject> child;
    double end;
    double step;
  };
  std::vector<Track> tracks_;
  double value_ = 0;  // the running alpha of the first track
};
