#pragma once
// Fades the target's own alpha from iSAlpha to iEAlpha in iPIter steps. It
// shows the target when it starts and hides it when it ends at alpha 0.
// Each step adds to the alpha the target has then.
#include "engine/interface/animators/OAnimator.h"

class OA_Alpha : public OAnimator {
 public:
  OA_Alpha(const rt::Record& record, OIObject* target);

  static std::shared_ptr<OA_Alpha> Make(const rt::Record& record, OIObject* target = nullptr) {
    return MakeFrom<OA_Alpha>(record, target);
  }
  // The maker value for a record's "F".
  static const rt::Value& MakeF() { return MakerOf<OA_Alpha>(); }
  // {F: MakeF(), iSAlpha: from, iEAlpha: to, iPIter: steps}
  static rt::Value Record(double from, double to, int steps);

  double iSAlpha;
  double iEAlpha;
  int iPIter;

  void Play() override;

 protected:
  int Start() override;

 private:
  double end_ = 0;
  double step_ = 0;
};
