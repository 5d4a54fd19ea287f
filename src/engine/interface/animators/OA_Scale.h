#pragma once
// Scales the target from iSScale to iEScale in iPIter steps about the middle
// of its extent: each change of size moves it by half the change.
#include "engine/interface/animators/OAnimator.h"

class OA_Scale : public OAnimator {
 public:
  OA_Scale(const rt::Record& record, OIObject* target);

  static std::shared_ptr<OA_Scale> Make(const rt::Record& record, OIObject* target = nullptr) {
    return MakeFrom<OA_Scale>(record, target);
  }
  // The maker value for a record's "F".
  static const rt::Value& MakeF() { return MakerOf<OA_Scale>(); }
  // {F: MakeF(), iSScale: from, iEScale: to, iPIter: steps}
  static rt::Value Record(double from, double to, int steps);

  double iSScale;
  double iEScale;
  int iPIter;

  void Play() override;

 protected:
  int Start() override;

 private:
  // Sets both scales and keeps the middle of the extent in place.
  void ScaleTo(double scale);
  double end_ = 0;
  double step_ = 0;
};
