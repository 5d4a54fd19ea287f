/*
 * Checks the base of the interface objects: building children from layout rows, showing and hiding
 * with or without animators, per-frame work, locking, centring, and freeing and rebuilding. Create
 * constructs the object and then runs Init, which turns the rows into children and stores the
 * bound ones in the members that BindFields names. Probe, LogWindow and LogAnimator write to a log
 * the test owns, which shows how often and in what order the per-frame hook and the animator step
 * ran. Tests advance the frames by hand, some with a chosen length in milliseconds, so the timing
 * is exact.
 */
#include "engine/interface/OIObject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/interface/OWindow.h"
#include "engine/interface/animators/OAnimator.h"
#include "engine/interface/animators/OAnimatorManager.h"
#include "engine/interface/animators/ODefaultAnimators.h"
#include "runtime/core/Timer.h"

namespace {

using Log = std::vector<std::string>;

// An animator that never ends and logs each play step.
class LogAnimator : public OAnimator {
 public:
  explicit LogAnimator(Log* log) : log_(log) {}
  void Play() override { log_->push_back("step"); }

 private:
  Log* log_;
};

rt::Value LogRecord(Log* log) {
  return rt::makeRecord({{"F", rt::makeFunction([log](const std::vector<rt::Value>&) {
                            return rt::Value::object(std::shared_ptr<OAnimator>(std::make_shared<LogAnimator>(log)));
                          })}});
}

// A control that logs its per-frame work.
class Probe : public OIObject {
 public:
  using OIObject::OIObject;
  // The base class work comes first. The log may stay null in tests that do not look at it.
  void OnEnterFrame(rt::Event& e) override {
    OIObject::OnEnterFrame(e);
    if (log) log->push_back("work");
  }
  Log* log = nullptr;
};

// A factory row [f, animator set, field, index, visible] building a Probe.
rt::Value ProbeRow(rt::Value animators, rt::Value field, int index, bool visible) {
  // The factory is made once for all rows, so it takes the animator set from position 1 of the row
  // it is given instead of capturing it.
  static const rt::Value f = OSprite::Factory(
      [](const rt::Array& row) { return OIObject::Create<Probe>(nullptr, row->get(1)); });
  return rt::makeArray({f, animators, field, index, visible});
}

class Panel : public OWindow {
 public:
  using OWindow::OWindow;
  std::shared_ptr<OSprite> iTitle;
  std::vector<std::shared_ptr<OSprite>> iButtons;

 protected:
  // The field name in a row is matched against these entries, and the type of the member decides
  // whether a row fills a slot of a list or replaces a single value.
  void BindFields(OFieldTable& t) override {
    OWindow::BindFields(t);
    t.bind("iTitle", iTitle);
    t.bind("iButtons", iButtons);
  }
};

// The same names, with iButtons a single field.
class SinglePanel : public OWindow {
 public:
  using OWindow::OWindow;
  std::shared_ptr<OSprite> iButtons;

 protected:
  void BindFields(OFieldTable& t) override { t.bind("iButtons", iButtons); }
};

using OIObjectTest = EngineFixture;

TEST_F(OIObjectTest, AnUnboundRowAddsAVisibleChild) {
  auto p = OIObject::Create<Panel>(rt::makeArray({Bound(RectRow(10, 10), nullptr, 0, true)}));
  ASSERT_EQ(p->numChildren(), 1);
  EXPECT_TRUE(p->getChildAt(0)->visible());
  EXPECT_FALSE(p->iTitle);
  EXPECT_TRUE(p->iButtons.empty());
}

TEST_F(OIObjectTest, RowsFillAnArrayFieldByIndexAndASingleFieldTakesTheLast) {
  const rt::Value rows = rt::makeArray({Bound(RectRow(10, 10), "iButtons", 1, true),
                                        Bound(RectRow(20, 10), "iButtons", 0, false),
                                        Bound(RectRow(30, 10), "", 0, true)});
  auto array = OIObject::Create<Panel>(rows);
  ASSERT_EQ(array->iButtons.size(), 2u);
  // Children keep the order of the rows while the index picks the slot: row 0 has index 1, so
  // child 0 is iButtons[1].
  EXPECT_EQ(array->iButtons[0], array->getChildAt(1));
  EXPECT_EQ(array->iButtons[1], array->getChildAt(0));
  EXPECT_FALSE(array->iButtons[0]->visible());
  auto single = OIObject::Create<SinglePanel>(rows);
  // Both rows with this name write to the one member, so it ends up with the second, child 1. The
  // first stays on the display list.
  EXPECT_EQ(single->iButtons, single->getChildAt(1));
  EXPECT_EQ(single->numChildren(), 3);
}

TEST_F(OIObjectTest, AnUndeclaredFieldStopsTheBuild) {
  const rt::Value rows = rt::makeArray(
      {Bound(RectRow(10, 10), "iTitle", 0, true), Bound(RectRow(10, 10), "iMissing", 0, true)});
  try {
    OIObject::Create<Panel>(rows);
    FAIL() << "built";
  } catch (const std::logic_error& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find("Panel"), std::string::npos) << what;
    // Rows are counted from 0, so the second row is row 1.
    EXPECT_NE(what.find("row 1"), std::string::npos) << what;
    EXPECT_NE(what.find("\"iMissing\""), std::string::npos) << what;
    EXPECT_NE(what.find("does not declare"), std::string::npos) << what;
  }
}

TEST_F(OIObjectTest, ARowOfAnotherTypeThanItsFieldStopsTheBuild) {
  // iTitle holds an OSprite; a Probe is one, a plain shape child is not.
  static const rt::Value plain = OSprite::Factory([](const rt::Array&) { return std::make_shared<rt::Sprite>(); });
  EXPECT_THROW(OIObject::Create<Panel>(rt::makeArray({rt::makeArray({plain, "iTitle", 0, true})})), std::logic_error);
  // The first element of this row is a name and not a factory, so there is nothing to build the
  // child with.
  EXPECT_THROW(OIObject::Create<Panel>(rt::makeArray({rt::makeArray({"iTitle", 0, true})})), std::logic_error);
}

TEST_F(OIObjectTest, AHiddenRowHidesAnAnimatedChildAtOnce) {
  auto p = OIObject::Create<Panel>(rt::makeArray({ProbeRow(ODefaultAnimators::Tab(), "iTitle", 0, false)}));
  auto child = std::dynamic_pointer_cast<OIObject>(p->iTitle);
  ASSERT_TRUE(child);
  EXPECT_FALSE(child->visible());
  EXPECT_FALSE(child->prVisible());
  // No hide animation was queued: a control that starts hidden must not be seen fading out.
  EXPECT_FALSE(child->prAnimation());
}

// prVisible is the wanted state and visible the drawn one. With an animator queue the drawn state
// is left to the animators, without a queue it changes at once, and SetVisible goes past the
// queue.
TEST_F(OIObjectTest, VisibilityAndActivityWithAndWithoutAnimators) {
  auto shown = OIObject::Create<Probe>(nullptr, OAnimatorManager::iNullAnimators());
  shown->prVisible(false);  // nothing to animate it: stays drawn, input off
  EXPECT_TRUE(shown->visible());
  EXPECT_FALSE(shown->prVisible());
  EXPECT_FALSE(shown->mouseEnabled());
  EXPECT_FALSE(shown->mouseChildren());

  auto hidden = OIObject::Create<Probe>(nullptr, ODefaultAnimators::Tab());
  hidden->SetVisible(false);
  hidden->prActive(true);  // hidden: queues nothing, input stays off
  EXPECT_FALSE(hidden->prAnimation());
  EXPECT_FALSE(hidden->mouseEnabled());
  hidden->SetVisible(true);  // at once, no show animator
  EXPECT_TRUE(hidden->visible());
  EXPECT_FALSE(hidden->prAnimation());
  EXPECT_TRUE(hidden->mouseEnabled());

  auto plain = OIObject::Create<Probe>();  // no queue: at once
  plain->prVisible(false);
  EXPECT_FALSE(plain->visible());
  plain->visible(true);  // the runtime setter keeps the bit in step
  EXPECT_TRUE(plain->prVisible());
}

struct GapCase {
  int gapMs;
  int runs;
};

class CatchUpTest : public EngineFixture, public ::testing::WithParamInterface<GapCase> {};

// At 60 frames a second a frame lasts 16.67 ms. A gap of 33 ms holds one whole frame, 34 ms two
// and 50 ms three. 16 ms holds none but still runs once, and 100 ms holds six but stops at four.
TEST_P(CatchUpTest, WorkAndStepRunOncePerWholeFrameOfTheGapUpToFour) {
  Log log;
  auto p = OIObject::Create<Probe>(nullptr, OAnimatorManager::MakeSet({LogRecord(&log)}));
  p->log = &log;
  p->prVisible(true);  // queues the logging animator
  frames(2);           // its first hook sets the clock; the animator starts
  log.clear();
  frame(GetParam().gapMs);
  Log expected;
  // Work and step alternate: the animator moves on after each run of the hook, not once at the
  // end.
  for (int i = 0; i < GetParam().runs; ++i) expected.insert(expected.end(), {"work", "step"});
  EXPECT_EQ(log, expected);
}

INSTANTIATE_TEST_SUITE_P(Gaps, CatchUpTest,
                         ::testing::Values(GapCase{16, 1}, GapCase{25, 1}, GapCase{33, 1}, GapCase{34, 2},
                                           GapCase{40, 2}, GapCase{50, 3}, GapCase{100, 4}, GapCase{200, 4}));

TEST_F(OIObjectTest, EachObjectMeasuresItsOwnTime) {
  Log a, b;
  auto first = OIObject::Create<Probe>();
  first->log = &a;
  frame(17);
  auto second = OIObject::Create<Probe>();
  second->log = &b;
  frame(40);  // the first object's gap is 40 ms; the second's first frame runs once
  // One run for the 17 ms frame and two for the 40 ms one (40 / 16.67 = 2.4) make three.
  EXPECT_EQ(a.size(), 3u);
  EXPECT_EQ(b.size(), 1u);
}

// A window that logs its per-frame work.
class LogWindow : public OWindow {
 public:
  using OWindow::OWindow;
  void OnEnterFrame(rt::Event& e) override {
    OWindow::OnEnterFrame(e);
    log->push_back("work");
  }
  Log* log = nullptr;
};

TEST_F(OIObjectTest, LockStopsTheHookButNotTheAnimatorAndUnlockCausesNoBurst) {
  Log log;
  auto w = OIObject::Create<LogWindow>(nullptr, OAnimatorManager::MakeSet({LogRecord(&log)}));
  w->log = &log;
  w->prVisible(true);
  frames(2);
  w->Lock();
  EXPECT_FALSE(w->prActive());
  log.clear();
  frame(100);
  EXPECT_EQ(log, (Log{"step"}));  // one step, no catch-up, no work
  log.clear();
  // Unlock has to start the clock afresh. By the next frame 117 ms have passed since the hook last
  // ran, which would otherwise count as seven frames and run it four times.
  w->Unlock();
  frame(17);
  // The hook is registered again after the animator step, and runs once.
  EXPECT_EQ(log, (Log{"step", "work"}));
}

// Lock notes whether a window was active before switching it off, and Unlock brings back what was
// noted. That is why the window that was already inactive stays so.
TEST_F(OIObjectTest, LockWalksPlainContainersToNestedWindowsAndKeepsInactiveOnesInactive) {
  auto root = OIObject::Create<OWindow>();
  auto layer = std::make_shared<rt::Sprite>();
  auto active = OIObject::Create<OWindow>();
  auto inactive = OIObject::Create<OWindow>();
  inactive->prActive(false);
  layer->addChild(active);
  layer->addChild(inactive);
  root->addChild(layer);
  root->Lock();
  EXPECT_FALSE(active->prActive());
  root->Unlock();
  EXPECT_TRUE(root->prActive());
  EXPECT_TRUE(active->prActive());
  EXPECT_FALSE(inactive->prActive());
  // Not counted: a second Lock records the object as inactive.
  root->Lock();
  root->Lock();
  root->Unlock();
  EXPECT_FALSE(root->prActive());
}

TEST_F(OIObjectTest, AnimationIsReportedThroughDirectChildControls) {
  auto w = OIObject::Create<Panel>(rt::makeArray({ProbeRow(ODefaultAnimators::Tab(), "iTitle", 0, true)}));
  auto inPlain = OIObject::Create<Probe>(nullptr, ODefaultAnimators::Tab());
  auto plain = std::make_shared<rt::Sprite>();
  plain->addChild(inPlain);
  w->addChild(plain);
  inPlain->prVisible(false);  // inside a plain container: not looked at
  EXPECT_FALSE(w->prAnimation());
  auto control = std::dynamic_pointer_cast<OIObject>(w->iTitle);
  control->prVisible(false);  // fade out in 6 steps: start, 7 plays, removal
  int steps = 0;
  // The bound ends the loop if the animation never finishes.
  while (w->prAnimation() && steps < 100) {
    frame();
    ++steps;
  }
  EXPECT_EQ(steps, 9);
  EXPECT_FALSE(control->visible());
}

TEST_F(OIObjectTest, PosCenterCentresTheDrawnExtentOnWholePixels) {
  auto atOrigin = OIObject::Create<Panel>(rt::makeArray({Bound(RectRow(200, 100), nullptr, 0, true)}));
  atOrigin->PosCenter();
  EXPECT_EQ(atOrigin->prX(), 300);
  EXPECT_EQ(atOrigin->prY(), 250);
  auto offset = OIObject::Create<Panel>(rt::makeArray({Bound(RectRow(200, 100, 10, 30), nullptr, 0, true)}));
  // The arguments are the size of the area to centre in. (400 - 200) / 2 = 100, less the 10 at
  // which the box starts, gives 90; (300 - 100) / 2 = 100, less 30, gives 70.
  offset->PosCenter(400, 300);
  EXPECT_EQ(offset->prX(), 90);  // drawn from 100 to 300
  EXPECT_EQ(offset->prY(), 70);  // drawn from 100 to 200

  stage().resize(1280, 720);  // scale 1.2
  // No application root is built in this test to follow the resize, so the scale is set by hand.
  OGlobal::Rescale(*rescaleRoot, false);
  auto scaled = OIObject::Create<Panel>(rt::makeArray({Bound(RectRow(241, 120), nullptr, 0, true)}));
  scaled->PosCenter();
  // (800 - 241 / 1.2) / 2 = 299.58... floored to the pixel 359 of 1.2
  EXPECT_DOUBLE_EQ(scaled->prX(), 359 / 1.2);
  EXPECT_DOUBLE_EQ(scaled->x(), 359);
}

class Ordered : public OWindow {
 public:
  Ordered(Log* log, std::string arg) : OWindow(nullptr), log_(log), arg_(std::move(arg)) {}
  // Reads a member of the most derived class, which is set only when its own constructor runs. An
  // Init called from a base constructor would not even reach this override.
  void Init() override {
    log_->push_back("Init sees " + arg_);
    OWindow::Init();
  }

 protected:
  void Constructed() override { log_->push_back("Constructed"); }

 private:
  Log* log_;
  std::string arg_;
};

TEST_F(OIObjectTest, CreateRunsTheMostDerivedInitThenTheRestOfTheConstruction) {
  Log log;
  auto o = OIObject::Create<Ordered>(&log, "its argument");
  EXPECT_EQ(log, (Log{"Init sees its argument", "Constructed"}));
  EXPECT_TRUE(o->IsBuilt());
  o->Free();
  // Constructed belongs to the first creation; if it ran again here, it would be the last entry.
  o->Init();
  EXPECT_EQ(log.back(), "Init sees its argument");  // a rebuild runs Init alone
}

// Free must undo what Init sets up, or the rebuilt panel would carry its children twice. A second
// Free finds nothing left to undo and changes nothing.
TEST_F(OIObjectTest, FreeIsIdempotentAndFreeThenInitRebuilds) {
  const rt::Value rows = rt::makeArray(
      {Bound(RectRow(10, 10), "iTitle", 0, true), ProbeRow(ODefaultAnimators::Tab(), "iButtons", 0, true)});
  auto p = OIObject::Create<Panel>(rows, ODefaultAnimators::Dialog());
  auto timer = std::make_shared<rt::Timer>(100);
  timer->start();
  p->Own(timer);
  // Keeping the old title alive stops the new one from getting the same address, so the comparison
  // below can tell them apart.
  auto firstTitle = p->iTitle;
  p->Free();
  EXPECT_EQ(p->numChildren(), 0);
  EXPECT_FALSE(p->iAManager);
  EXPECT_FALSE(p->hasEventListener(rt::Event::ENTER_FRAME));
  EXPECT_FALSE(p->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
  EXPECT_FALSE(timer->running());
  p->Free();
  p->Init();
  EXPECT_EQ(p->numChildren(), 2);
  EXPECT_NE(p->iTitle, firstTitle);
  EXPECT_EQ(p->iTitle, p->getChildAt(0));
  EXPECT_TRUE(p->iAManager);
  EXPECT_TRUE(p->hasEventListener(rt::Event::ENTER_FRAME));
}

TEST_F(OIObjectTest, PointerHooksFollowTheRuntimeEvents) {
  auto p = OIObject::Create<Panel>(rt::makeArray({Bound(RectRow(100, 100), "iTitle", 0, true)}));
  stage().addChild(p);
  platform->pointerMove(50, 50);
  EXPECT_TRUE(p->prRool());
  platform->pointerDown(50, 50);  // on the child; reaches the panel too
  EXPECT_TRUE(p->prPress());
  platform->pointerUp(50, 50);
  EXPECT_FALSE(p->prPress());
  platform->pointerMove(300, 300);
  EXPECT_FALSE(p->prRool());
}

}  // namespace
