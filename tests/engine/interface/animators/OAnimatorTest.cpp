/*
 * Drives interface animators by hand and checks how many steps they take, what they leave on their
 * target and which records the default sets hold. One path starts an animator directly and calls
 * Play until it leaves the play state; the other queues a record on a target's manager and steps
 * OnEnterFrame, which spends one step on the start and one on the removal besides the plays.
 * Targets built by the fixture carry the null animator set, so their queues hold just what a test
 * adds. A start value of -1 in a record stands for the target's current value.
 */
#include <gtest/gtest.h>

#include <string>

#include "../../EngineFixture.h"
#include "engine/interface/ODialog.h"
#include "engine/interface/OIObject.h"
#include "engine/interface/animators/OA_Alpha.h"
#include "engine/interface/animators/OA_AlphaFade.h"
#include "engine/interface/animators/OA_AlphaInd.h"
#include "engine/interface/animators/OA_Scale.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "engine/interface/animators/ODefaultAnimators.h"

namespace {

class OAnimatorTest : public EngineFixture {
 protected:
  // An interface object with `children` plain children, driven by hand.
  std::shared_ptr<OIObject> Target(int children = 0) {
    auto t = OIObject::Create<OIObject>(nullptr, OAnimatorManager::iNullAnimators());
    for (int i = 0; i < children; ++i) t->addChild(std::make_shared<rt::Sprite>());
    return t;
  }
  // Runs one animator to its end; the number of Play calls.
  static int PlaySteps(OAnimator& a) {
    // Starting can already end the animator; the loop is then skipped and the result is 0. The cap
    // of 100 turns an animator that does not end into a wrong count instead of a hung test.
    a.State(OAnimator::stStart);
    int plays = 0;
    while (a.State() == OAnimator::stPlay && plays < 100) {
      a.Play();
      ++plays;
    }
    return plays;
  }
  // Manager steps until the queue is empty.
  static int QueueSteps(OIObject& o) {
    int steps = 0;
    // The count includes the start and the removal, so an animator with one play takes 3 steps
    // here but 1 in PlaySteps.
    while (o.iAManager->prAnimation() && steps < 100) {
      o.iAManager->OnEnterFrame();
      ++steps;
    }
    return steps;
  }
};

struct StepCase {
  const char* name;
  // A function rather than a ready value, so the record is built inside the running test and not
  // while the suite is being registered.
  rt::Value (*record)();
  int plays;
};

class StepCountTest : public OAnimatorTest, public ::testing::WithParamInterface<StepCase> {};

// The alpha moves by a fixed fraction until it reaches the end. Six additions of 1/6 give just
// under 1 in doubles, so a seventh play is needed, while four quarters are exact and take four.
// For the cross-fade in 3, taking a third from 1 three times leaves a tiny remainder, hence 4
// plays.
TEST_P(StepCountTest, PlayStepsDependOnTheExactAlphaSum) {
  auto target = Target(2);
  target->alpha(1);
  auto a = OAnimator::FromRecord(GetParam().record());
  a->prTarget(target.get());
  EXPECT_EQ(PlaySteps(*a), GetParam().plays);
  EXPECT_EQ(a->State(), OAnimator::stEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Records, StepCountTest,
    ::testing::Values(StepCase{"ind_0_to_1_in_6", [] { return OA_AlphaInd::Record({0}, 0, 1, 6); }, 7},
                      StepCase{"ind_0_to_1_in_9", [] { return OA_AlphaInd::Record({0}, 0, 1, 9); }, 9},
                      StepCase{"alpha_0_to_1_in_6", [] { return OA_Alpha::Record(0, 1, 6); }, 7},
                      StepCase{"alpha_0_to_1_in_1", [] { return OA_Alpha::Record(0, 1, 1); }, 1},
                      StepCase{"alpha_cur_to_0_in_6", [] { return OA_Alpha::Record(-1, 0, 6); }, 7},
                      StepCase{"fade_in_3", [] { return OA_AlphaFade::Record({0}, {1}, -1, 0, 3); }, 4},
                      StepCase{"fade_in_4", [] { return OA_AlphaFade::Record({0}, {1}, -1, 0, 4); }, 4},
                      StepCase{"scale_1_to_0.8_in_6", [] { return OA_Scale::Record(1, 0.8, 6); }, 6}),
    [](const auto& info) {
      std::string n = info.param.name;
      // gtest accepts letters, digits and underscores in parameter names, so the dot in
      // "scale_1_to_0.8_in_6" has to be replaced.
      for (char& c : n)
        if (c == '.') c = '_';
      return n;
    });

// The hide is requested while the show is still queued, and it waits its turn instead of cutting
// the show short. SetVisible changes the flag without queueing: one show and one hide of three
// steps each account for the six recorded alphas.
TEST_F(OAnimatorTest, ShowThenHideOnAHiddenDialogPlaysBothWhole) {
  auto d = OIObject::Create<ODialog>();
  ASSERT_TRUE(d->iAManager);
  EXPECT_EQ(d->iAManager->QueueLength(), 1u);  // the dialog's own show
  QueueSteps(*d);
  d->SetVisible(false);
  d->prVisible(true);
  d->prVisible(false);
  std::vector<double> alphas;
  while (d->iAManager->prAnimation()) {
    d->iAManager->OnEnterFrame();
    alphas.push_back(d->alpha());
  }
  // show: start (0), play (1), removal; hide: start, play (0), removal
  EXPECT_EQ(alphas, (std::vector<double>{0, 1, 1, 1, 0, 0}));
  EXPECT_FALSE(d->visible());
}

TEST_F(OAnimatorTest, AOneStepFadeAnimatesForThreeSteps) {
  auto d = OIObject::Create<ODialog>();
  EXPECT_EQ(QueueSteps(*d), 3);
}

TEST_F(OAnimatorTest, AnAnimatorWhoseStartEndsLeavesOnTheNextStep) {
  auto t = Target();
  t->alpha(0.2);
  t->iAManager->AddAnimator(OA_Alpha::Record(-1, 0.2, 1));
  t->iAManager->OnEnterFrame();  // start: nothing to do
  EXPECT_TRUE(t->iAManager->prAnimation());
  t->iAManager->OnEnterFrame();  // removal
  EXPECT_FALSE(t->iAManager->prAnimation());
}

TEST_F(OAnimatorTest, AnAlphaEndingAtZeroHidesTheTarget) {
  // For 0.2 the two steps are -0.4 each, and 1 - 0.4 - 0.4 comes out just below 0.2 in doubles.
  // The exact comparison holds because the animator settles on the end value itself, not on the
  // running sum.
  for (double end : {0.0, 0.2}) {
    auto t = Target();
    auto a = OA_Alpha::Make(OA_Alpha::Record(-1, end, 2).record(), t.get());
    PlaySteps(*a);
    EXPECT_EQ(t->alpha(), end);
    EXPECT_EQ(t->visible(), end > 0);
    EXPECT_EQ(t->prVisible(), end > 0);  // through the target's own setter
  }
}

TEST_F(OAnimatorTest, AlphaIndHidesChildrenEndingAtZero) {
  auto t = Target(2);
  auto a = OA_AlphaInd::Make(OA_AlphaInd::Record({1}, -1, 0, 3).record(), t.get());
  PlaySteps(*a);
  EXPECT_FALSE(t->getChildAt(1)->visible());
  EXPECT_EQ(t->getChildAt(1)->alpha(), 0);
  EXPECT_TRUE(t->getChildAt(0)->visible());
}

// Four records that cannot be played: lists of different length, two empty lists, index 7 on a
// target with three children, and a record without a second list. Each has to end during the
// start, before anything is written to a child, so PlaySteps returns 0.
TEST_F(OAnimatorTest, CrossFadesOfUnequalOrMissingListsEndAtOnceTouchingNothing) {
  const rt::Value records[] = {
      OA_AlphaFade::Record({0, 1}, {2}, -1, 0, 3),
      OA_AlphaFade::Record({}, {}, -1, 0, 3),
      OA_AlphaFade::Record({0}, {7}, -1, 0, 3),
      rt::makeRecord({{"F", OA_AlphaFade::MakeF()}, {"iSInd", rt::makeArray({0})}, {"iPIter", 3}}),
  };
  for (const rt::Value& r : records) {
    auto t = Target(3);
    t->getChildAt(2)->visible(false);
    t->getChildAt(0)->alpha(0.5);
    auto a = OA_AlphaFade::Make(r.record(), t.get());
    EXPECT_EQ(PlaySteps(*a), 0);
    EXPECT_EQ(a->State(), OAnimator::stEnd);
    EXPECT_EQ(t->getChildAt(0)->alpha(), 0.5);
    EXPECT_FALSE(t->getChildAt(2)->visible());
  }
}

TEST_F(OAnimatorTest, ACrossFadeSwapsTwoChildren) {
  auto t = Target(2);
  t->getChildAt(1)->visible(false);
  auto a = OA_AlphaFade::Make(OA_AlphaFade::Record({0}, {1}, -1, 0, 4).record(), t.get());
  // The start alone reveals the incoming child at alpha 0, so it does not flash at full strength.
  // Each play then moves both children by 1/4 in opposite directions, giving 0.75 and 0.25 after
  // the first.
  a->State(OAnimator::stStart);
  EXPECT_TRUE(t->getChildAt(1)->visible());
  EXPECT_EQ(t->getChildAt(1)->alpha(), 0);
  a->Play();
  EXPECT_EQ(t->getChildAt(0)->alpha(), 0.75);
  EXPECT_EQ(t->getChildAt(1)->alpha(), 0.25);
  while (a->State() == OAnimator::stPlay) a->Play();
  EXPECT_FALSE(t->getChildAt(0)->visible());
  EXPECT_EQ(t->getChildAt(1)->alpha(), 1);
}

TEST_F(OAnimatorTest, TheQueueCopiesARecordWhenItIsQueued) {
  auto t = Target(2);
  rt::Value shared = OA_AlphaInd::Record({0}, 0, 1, 2);
  t->iAManager->AddAnimator(shared);
  // Replaces the index list after queueing. If the queue still referred to this record, child 1
  // would run from 0 to 1 and lose its 0.5.
  shared.record()->set("iInd", rt::makeArray({1}));
  t->getChildAt(1)->alpha(0.5);
  QueueSteps(*t);
  EXPECT_EQ(t->getChildAt(0)->alpha(), 1);
  EXPECT_EQ(t->getChildAt(1)->alpha(), 0.5);
}

TEST_F(OAnimatorTest, AnEmptySlotQueuesNothing) {
  auto t = Target();
  t->iAManager->AddAnimator(nullptr);
  t->iAManager->AddAnimator(OAnimatorManager::Slot(OAnimatorManager::iNullAnimators(), 3));
  t->iAManager->AddAnimator(OAnimatorManager::Slot(ODefaultAnimators::Dialog(), 12));  // past the end
  EXPECT_FALSE(t->iAManager->prAnimation());
}

// Shrinking 100 x 50 to 0.8 leaves 80 x 40, so the origin moves by half the lost size, 10 and 5,
// from (200, 100) to (210, 105).
TEST_F(OAnimatorTest, ScaleKeepsTheMiddleOfTheExtent) {
  auto t = Target();
  t->graphics().beginFill(0);
  t->graphics().drawRect(0, 0, 100, 50);
  t->Pos(200, 100);
  auto a = OA_Scale::Make(OA_Scale::Record(1, 0.8, 6).record(), t.get());
  EXPECT_EQ(PlaySteps(*a), 6);
  EXPECT_DOUBLE_EQ(t->scaleX(), 0.8);
  EXPECT_DOUBLE_EQ(t->scaleY(), 0.8);
  EXPECT_NEAR(t->prX(), 210, 1e-9);
  EXPECT_NEAR(t->prY(), 105, 1e-9);
}

// The default sets, from the table of the framework's controls.
struct SlotCase {
  const char* set;
  const rt::Value& (*get)();
  int slot;
  double from, to;  // -1: cur
  int steps;
  const char* maker;  // "alpha", "scale", "ind"
  int child;          // for "ind"
};

TEST(ODefaultAnimatorsTest, SlotsHoldTheTabledRecords) {
  const SlotCase cases[] = {
      {"Button", ODefaultAnimators::Button, OAnimatorManager::anDeactivate, -1, 0.2, 1, "alpha", 0},
      {"Button", ODefaultAnimators::Button, OAnimatorManager::anRoolOver, -1, 0.6, 6, "alpha", 0},
      {"Button", ODefaultAnimators::Button, OAnimatorManager::anPress, 1, 0.8, 6, "scale", 0},
      {"Dialog", ODefaultAnimators::Dialog, OAnimatorManager::anShow, 0, 1, 1, "alpha", 0},
      {"Input", ODefaultAnimators::Input, OAnimatorManager::anRoolOver, -1, 0.5, 1, "alpha", 0},
      {"Tab", ODefaultAnimators::Tab, OAnimatorManager::anHide, -1, 0, 6, "alpha", 0},
      {"Counter", ODefaultAnimators::Counter, OAnimatorManager::anActivate, -1, 1, 6, "alpha", 0},
      {"ListBox", ODefaultAnimators::ListBox, OAnimatorManager::anRoolOut, -1, 1, 6, "ind", 0},
      {"ListBoxElement", ODefaultAnimators::ListBoxElement, OAnimatorManager::anRoolOver, -1, 0.6, 3, "ind", 1},
      {"ListBoxElement", ODefaultAnimators::ListBoxElement, OAnimatorManager::anPress, 0, 1, 9, "ind", 0},
      {"ListBoxElement", ODefaultAnimators::ListBoxElement, OAnimatorManager::anUnpress, -1, 0, 9, "ind", 0},
      {"InterfaceListBoxButton", ODefaultAnimators::InterfaceListBoxButton, OAnimatorManager::anUnpress, 0.8, 1, 4,
       "scale", 0},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(std::string(c.set) + " slot " + std::to_string(c.slot));
    const rt::Value r = OAnimatorManager::Slot(c.get(), c.slot);
    ASSERT_TRUE(r.isRecord());
    const std::string m = c.maker;
    // The maker name picks the expected factory and, below, the field names: scale records keep
    // their range in iSScale and iEScale, both alpha kinds in iSAlpha and iEAlpha.
    const rt::Value& f = m == "alpha" ? OA_Alpha::MakeF() : m == "scale" ? OA_Scale::MakeF() : OA_AlphaInd::MakeF();
    EXPECT_EQ(r.record()->get("F"), f);
    const char* from = m == "scale" ? "iSScale" : "iSAlpha";
    const char* to = m == "scale" ? "iEScale" : "iEAlpha";
    EXPECT_EQ(r.record()->get(from).toNumber(), c.from);
    EXPECT_EQ(r.record()->get(to).toNumber(), c.to);
    EXPECT_EQ(r.record()->get("iPIter").toInt(), c.steps);
    if (m == "ind") {
      EXPECT_EQ(r.record()->get("iInd").array()->get(0).toInt(), c.child);
    }
  }
  for (const rt::Value& set : {ODefaultAnimators::Button(), ODefaultAnimators::Dialog(), ODefaultAnimators::Tab()}) {
    // A set has ten places, and a place without an animator reads as null. AddAnimator ignores
    // null, so an event with no animation needs no special case.
    EXPECT_TRUE(OAnimatorManager::Slot(set, OAnimatorManager::anFocusIn).isNull());
    EXPECT_EQ(set.array()->size(), 10u);
  }
  EXPECT_TRUE(OAnimatorManager::Slot(ODefaultAnimators::Dialog(), OAnimatorManager::anPress).isNull());
}

TEST_F(OAnimatorTest, RollingOverAListItemDimsItsTextOnly) {
  auto item = OIObject::Create<OIObject>(nullptr, ODefaultAnimators::ListBoxElement());
  item->addChild(std::make_shared<rt::Sprite>());  // frame
  item->addChild(std::make_shared<rt::Sprite>());  // text
  item->prRool(true);
  QueueSteps(*item);
  EXPECT_EQ(item->getChildAt(0)->alpha(), 1);
  EXPECT_NEAR(item->getChildAt(1)->alpha(), 0.6, 1e-12);
}

TEST_F(OAnimatorTest, DeactivatingADefaultButtonFadesTo02InOneStep) {
  auto b = OIObject::Create<OIObject>(nullptr, ODefaultAnimators::Button());
  b->prActive(false);
  // Start, one play and the removal; a count of 3 also shows that creating the button left nothing
  // else in the queue.
  EXPECT_EQ(QueueSteps(*b), 3);
  EXPECT_DOUBLE_EQ(b->alpha(), 0.2);
}

}  // namespace
