/*
 * Composes the stock animator sets from one template of four alpha fades, which leaves both focus
 * slots null and lets the caller fill the roll and press slots. Each accessor holds its result in
 * a function-local static, so the records are made on the first call and later calls return a
 * reference to the same value. The sets differ in step count, in the alpha or scale targets, and
 * in whether a fade acts on the whole object or on listed children. TabValue returns a single
 * record instead of a set.
 */
#include "engine/interface/animators/ODefaultAnimators.h"

#include "engine/interface/animators/OAnimatorManager.h"
#include "engine/interface/animators/OA_Alpha.h"
#include "engine/interface/animators/OA_AlphaFade.h"
#include "engine/interface/animators/OA_AlphaInd.h"
#include "engine/interface/animators/OA_Scale.h"

namespace {
// Starting from the current value lets a fade take over from an unfinished one: a hide that begins
// at alpha 0.4 runs 0.4 -> 0 without a jump.
constexpr double cur = -1;

// Show 0 -> 1, hide cur -> 0, activate cur -> 1, deactivate cur -> 0.2, all
// in `steps`, then the given roll and press slots.
rt::Value fades(int steps, rt::Value rollOver = nullptr, rt::Value rollOut = nullptr, rt::Value press = nullptr,
                rt::Value unpress = nullptr) {
  return OAnimatorManager::MakeSet({OA_Alpha::Record(0, 1, steps), OA_Alpha::Record(cur, 0, steps),
                                    OA_Alpha::Record(cur, 1, steps), OA_Alpha::Record(cur, 0.2, steps), nullptr,
                                    nullptr, rollOver, rollOut, press, unpress});
}
}  // namespace

const rt::Value& ODefaultAnimators::Button() {
  // The press pair has fixed starts, so unpress begins at scale 0.8 however far the press got; the
  // roll pair continues from the alpha it finds.
  static const rt::Value set = fades(1, OA_Alpha::Record(cur, 0.6, 6), OA_Alpha::Record(cur, 1, 6),
                                     OA_Scale::Record(1, 0.8, 6), OA_Scale::Record(0.8, 1, 6));
  return set;
}

const rt::Value& ODefaultAnimators::Dialog() {
  static const rt::Value set = fades(1);
  return set;
}

const rt::Value& ODefaultAnimators::Input() {
  static const rt::Value set = fades(1, OA_Alpha::Record(cur, 0.5, 1), OA_Alpha::Record(cur, 1, 1));
  return set;
}

const rt::Value& ODefaultAnimators::Tab() {
  static const rt::Value set = fades(6);
  return set;
}

const rt::Value& ODefaultAnimators::Counter() {
  static const rt::Value set = fades(6);
  return set;
}

const rt::Value& ODefaultAnimators::ListBox() {
  // Rolling over touches only child 0, while show and hide still fade the list as a whole.
  static const rt::Value set = fades(6, OA_AlphaInd::Record({0}, cur, 0.6, 6), OA_AlphaInd::Record({0}, cur, 1, 6));
  return set;
}

const rt::Value& ODefaultAnimators::ListBoxElement() {
  // Roll and press work on different children, so both can run at once without writing the same
  // alpha.
  static const rt::Value set = fades(3, OA_AlphaInd::Record({1}, cur, 0.6, 3), OA_AlphaInd::Record({1}, cur, 1, 3),
                                     OA_AlphaInd::Record({0}, 0, 1, 9), OA_AlphaInd::Record({0}, cur, 0, 9));
  return set;
}

const rt::Value& ODefaultAnimators::Interface() {
  static const rt::Value set = fades(1);
  return set;
}

const rt::Value& ODefaultAnimators::InterfaceSlow() {
  static const rt::Value set = fades(1);
  return set;
}

const rt::Value& ODefaultAnimators::InterfaceListBoxButton() {
  static const rt::Value set = fades(6, OA_Alpha::Record(cur, 0.6, 4), OA_Alpha::Record(cur, 1, 4),
                                     OA_Scale::Record(1, 0.8, 4), OA_Scale::Record(0.8, 1, 4));
  return set;
}

const rt::Value& ODefaultAnimators::TabValue() {
  static const rt::Value record = OA_AlphaFade::Record({0}, {1}, cur, 0, 3);
  return record;
}
