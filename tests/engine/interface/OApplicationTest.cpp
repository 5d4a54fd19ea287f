/*
 * Checks how an application root behaves on a stage: how it scales and rebuilds, what it does when
 * the player leaves, returns or closes it, and how alerts, dialogs, backgrounds and the debug
 * panel work with it. The root, the analytics recorder and the more-games hook write to one shared
 * log, so a single comparison covers what happened and in what order. A test builds its root,
 * drives the stage, the frames or the pointer, and then reads the log, the window id stack or the
 * display list. Reading the window id stack also pops it.
 */
#include "engine/interface/OApplication.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/ad/OSupportSystem.h"
#include "engine/core/OStatisticSystem.h"
#include "engine/debug/OStats.h"
#include "engine/display/OBackground.h"
#include "engine/interface/OAlert.h"
#include "engine/interface/ODialog.h"
#include "engine/utils/OSound.h"
#include "runtime/audio/SilentAudioBackend.h"
#include "runtime/audio/SoundMixer.h"
#include "runtime/display/BitmapData.h"
#include "support/AnalyticsRecorder.h"
#include "support/StandInRoot.h"

namespace {

using Log = std::vector<std::string>;

class OApplicationTest : public EngineFixture {
 protected:
  explicit OApplicationTest(const char* os = "Linux 6.1") : EngineFixture(800, 600, os) {
    OStatisticSystem::setClient(std::make_shared<AnalyticsRecorder>(&log));
    rt::SoundMixer::setBackend(std::make_unique<rt::SilentAudioBackend>());
    OApplication::SetShowMoreGames([this] { log.push_back("moreGames"); });
  }
  std::shared_ptr<StandInRoot> MakeRoot() { return OApplication::CreateOnStage<StandInRoot>(stage(), &log); }

  Log log;
};

TEST_F(OApplicationTest, ConstructionOnTheStageSetsUpTheDesignFrame) {
  stage().resize(1280, 720);
  auto app = MakeRoot();
  EXPECT_EQ(OApplication::sInstance, app.get());
  EXPECT_EQ(OGlobal::AppName(), "Dunmarsh_Coilrun");
  EXPECT_EQ(OGlobal::prStage(), &stage());
  // The design frame is 800 x 600. 1280 / 800 = 1.6 and 720 / 600 = 1.2, and the smaller factor is
  // the scale. The frame is then 960 wide, which leaves (1280 - 960) / 2 = 160 as the left margin
  // in x, while prX stays 0.
  EXPECT_DOUBLE_EQ(OGlobal::Scale(), 1.2);
  EXPECT_EQ(app->x(), 160);
  EXPECT_EQ(app->prX(), 0);
  EXPECT_TRUE(app->IsBuilt());
  EXPECT_EQ(stage().frameRate(), 60);
  EXPECT_FALSE(app->iAManager);  // no animator set: shows and hides at once
}

TEST_F(OApplicationTest, TheWindowIdStackPopsLastFirstAndARebuildEmptiesIt) {
  auto app = MakeRoot();
  app->prMenuItem(5);
  app->prMenuItem(7);
  EXPECT_EQ(app->prMenuItem(), 7);
  EXPECT_EQ(app->prMenuItem(), 5);
  // An empty stack answers -1.
  EXPECT_EQ(app->prMenuItem(), -1);
  app->prMenuItem(3);
  app->OnResize(nullptr);
  EXPECT_EQ(app->prMenuItem(), -1);
  EXPECT_TRUE(app->IsBuilt());
}

TEST_F(OApplicationTest, AStageResizeRebuildsUnlessTheLockIsHeld) {
  auto app = MakeRoot();
  app->prMenuItem(4);
  OGlobal::Lock(false);
  stage().resize(1280, 720);
  EXPECT_EQ(OGlobal::Scale(), 1);
  // Under the lock the resize changes neither the scale nor the stack. This read pops the 4, so it
  // is pushed again below for the second resize.
  EXPECT_EQ(app->prMenuItem(), 4);
  OGlobal::Unlock();
  app->prMenuItem(4);
  stage().resize(1024, 768);
  EXPECT_DOUBLE_EQ(OGlobal::Scale(), 1.28);
  EXPECT_EQ(app->prMenuItem(), -1);
}

// A root whose build waits for its content, as the game's root does.
class WaitingRoot : public StandInRoot {
 public:
  // Counts the calls but builds only once ready is set, so a test can tell a call of Init from a
  // finished build.
  void Init() override {
    ++inits;
    if (ready) OApplication::Init();
  }
  // The stage's own resize events change nothing.
  void OnResize(rt::Event* event) override {
    if (!event) OApplication::OnResize(event);
  }
  bool ready = false;
  int inits = 0;
};

TEST_F(OApplicationTest, ARootThatWaitsIsSetUpAgainAtItsFirstFrame) {
  auto root = OApplication::CreateOnStage<WaitingRoot>(stage());
  EXPECT_EQ(root->inits, 1);
  EXPECT_FALSE(root->IsBuilt());
  stage().resize(1280, 720);  // the stage's size changes before the first frame
  frame();
  // One call came from the creation and one from the first frame, which also picked up the size
  // that OnResize had ignored: 720 / 600 = 1.2.
  EXPECT_EQ(root->inits, 2);
  EXPECT_DOUBLE_EQ(OGlobal::Scale(), 1.2);
  frame();
  EXPECT_EQ(root->inits, 2);  // only once
  root->ready = true;
  root->Init();
  EXPECT_TRUE(root->IsBuilt());
}

// One way to leave and come back, with the log expected after each half. The cases below that stay
// muted until a tap are those with both a touch screen and the Linux text; a touch screen under
// Windows has its sound back on return.
struct LeaveCase {
  const char* os;
  bool touch;  // a phone, not a desktop window
  bool locked;
  Log afterLeaving;
  Log afterReturning;
  bool mutedAfterReturn;  // before any tap
};

class LeaveReturnTest : public OApplicationTest, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  LeaveReturnTest() : OApplicationTest(GetParam().os) { desktop->info.touchScreen = GetParam().touch; }
};

TEST_P(LeaveReturnTest, LeavingAndReturning) {
  const LeaveCase& c = GetParam();
  auto app = MakeRoot();
  if (c.locked) OGlobal::Lock(false);
  stage().deactivate();
  // The session's end is logged first and comes even under the lock, while the lock holds back the
  // cross-promotion and the root's own hook.
  EXPECT_EQ(log, c.afterLeaving);
  EXPECT_TRUE(OSound::Mute());
  log.clear();
  stage().activate();
  EXPECT_EQ(log, c.afterReturning);
  EXPECT_EQ(OSound::Mute(), c.mutedAfterReturn);
  // In the waiting cases this tap brings the sound back; in the others it must change nothing.
  platform->pointerDown(10, 10);
  EXPECT_FALSE(OSound::Mute());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeaveReturnTest,
    ::testing::Values(
        LeaveCase{"Linux",
                  true,
                  false,
                  {AnalyticsRecorder::kSessionEnd, "moreGames", "OnDeactivate"},
                  {AnalyticsRecorder::kSessionStart, "OnActivate"},
                  true},
        LeaveCase{"Linux", true, true, {AnalyticsRecorder::kSessionEnd}, {AnalyticsRecorder::kSessionStart}, true},
        // A desktop window that comes back has its sound back at once.
        LeaveCase{"Linux",
                  false,
                  false,
                  {AnalyticsRecorder::kSessionEnd, "moreGames", "OnDeactivate"},
                  {AnalyticsRecorder::kSessionStart, "OnActivate"},
                  false},
        LeaveCase{"Linux", false, true, {AnalyticsRecorder::kSessionEnd}, {AnalyticsRecorder::kSessionStart}, false},
        LeaveCase{"Windows",
                  true,
                  false,
                  {AnalyticsRecorder::kSessionEnd, "moreGames", "OnDeactivate"},
                  {AnalyticsRecorder::kSessionStart, "OnActivate"},
                  false},
        LeaveCase{
            "Windows", false, true, {AnalyticsRecorder::kSessionEnd}, {AnalyticsRecorder::kSessionStart}, false}));

TEST_F(OApplicationTest, ARebuildKeepsTheRestoreThatWaitsForTheFirstTap) {
  desktop->info.touchScreen = true;
  auto app = MakeRoot();
  stage().deactivate();
  stage().activate();
  // The rebuild falls between the return and the tap. If it dropped the pending restore, the tap
  // would leave the sound muted.
  app->OnResize(nullptr);  // the root rebuilds itself once after loading
  EXPECT_TRUE(OSound::Mute());
  platform->pointerDown(10, 10);
  EXPECT_FALSE(OSound::Mute());
}

TEST_F(OApplicationTest, WithoutAutoShowMoreGamesLeavingAsksForNoCrossPromotion) {
  auto app = MakeRoot();
  OSupportSystem::autoShowMoreGames = false;
  stage().deactivate();
  // The flag is static and outlives the root, so it goes back to true before the log is compared.
  OSupportSystem::autoShowMoreGames = true;
  EXPECT_EQ(log, (Log{AnalyticsRecorder::kSessionEnd, "OnDeactivate"}));
}

TEST_F(OApplicationTest, ClosingRunsItsHookEvenUnderTheLockThenEndsTheSessionAndIgnoresTheStage) {
  for (bool locked : {false, true}) {
    SCOPED_TRACE(locked);
    log.clear();
    auto app = MakeRoot();
    if (locked) OGlobal::Lock(false);
    app->Close();
    // The second call must add nothing: one hook entry and one session end are expected for both.
    app->Close();
    stage().deactivate();
    stage().activate();
    EXPECT_EQ(log, (Log{"OnClose", AnalyticsRecorder::kSessionEnd}));  // nothing shown, nothing after the session's end
    // Unlocking, freeing the root and emptying the stage let the second pass start from the same
    // state as the first.
    OGlobal::Unlock();
    app->Free();
    stage().removeChildren();
  }
}

TEST_F(OApplicationTest, TheSoundRestoreKeepsTheStateBeforeTheFirstLeave) {
  desktop->info.touchScreen = true;
  auto app = MakeRoot();
  stage().deactivate();
  stage().activate();
  // The sound is still muted by the first leave here. Recording the state again now would store
  // muted as the player's choice, and the tap would then keep the game silent.
  stage().deactivate();  // before the tap: the waiting restore is dropped
  stage().activate();
  platform->pointerDown(10, 10);
  EXPECT_FALSE(OSound::Mute());

  OSound::Mute(true);  // muted by the player before leaving
  stage().deactivate();
  stage().activate();
  platform->pointerDown(10, 10);
  EXPECT_TRUE(OSound::Mute());
}

TEST_F(OApplicationTest, NoAnalyticsClientNoCalls) {
  OStatisticSystem::setClient(nullptr);
  auto app = MakeRoot();
  stage().deactivate();
  stage().activate();
  EXPECT_EQ(log, (Log{"moreGames", "OnDeactivate", "OnActivate"}));
}

// Builds one layout row: factory, field name, index in that field, visible. The factory is made
// once and shared by the rows.
rt::Value ButtonRow(int index) {
  static const rt::Value f = OSprite::Factory([](const rt::Array& row) {
    auto b = OIObject::Create<OIObject>();
    b->graphics().beginFill(0);
    b->graphics().drawRect(0, 0, 100, 40);
    return b;
  });
  return rt::makeArray({f, "iButtons", index, true});
}

class Layer : public OWindow {
 public:
  Layer() : OWindow(nullptr) {}
  void OnPress(rt::Event*, const rt::Value& object) override { received.push_back(object); }
  std::vector<rt::Value> received;
};

// One press on an alert with two buttons. The pushed value is what the first read of the window id
// stack gives afterwards, so -1 means that nothing was pushed.
struct AlertCase {
  const char* name;
  rt::Value messages;
  int pressed;  // button index, or -1 for an unbound object
  bool hidden;
  int pushed;
};

// A message is looked up by the index of the pressed button. With no list at all the alert hides
// without sending. With a list that has no entry for the button, or with an object that is not one
// of its buttons, it stays open.
TEST_F(OApplicationTest, AlertButtonsSendTheirMessages) {
  auto app = MakeRoot();
  const rt::Value rows = rt::makeArray({ButtonRow(0), ButtonRow(1)});
  const AlertCase cases[] = {
      {"first of two messages", rt::makeArray({21, 22}), 0, true, 21},
      {"second", rt::makeArray({21, 22}), 1, true, 22},
      {"an unbound object", rt::makeArray({21, 22}), -1, false, -1},
      {"a button without message", rt::makeArray({21}), 1, false, -1},
      {"no message list", nullptr, 0, true, -1},
      {"an empty list", rt::makeArray(), 0, false, -1},
  };
  for (const AlertCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto layer = std::make_shared<rt::Sprite>();  // a plain layer: messages go to the stack
    auto alert = OIObject::Create<OAlert>(rows, c.messages);
    layer->addChild(alert);
    ASSERT_EQ(alert->iButtons.size(), 2u);
    const rt::Value object = c.pressed < 0 ? OIObject::Ref(std::make_shared<rt::Sprite>())
                                           : OIObject::Ref(alert->iButtons[c.pressed]);
    alert->OnPress(nullptr, object);
    EXPECT_EQ(!alert->prVisible(), c.hidden);
    // The read also pops, so the next case starts with an empty stack.
    EXPECT_EQ(app->prMenuItem(), c.pushed);
  }
  // Under a window the message goes to that window's OnPress as it is, here a string, and the
  // stack stays empty.
  auto parent = OIObject::Create<Layer>();
  auto alert = OIObject::Create<OAlert>(rows, rt::makeArray({"yes", "no"}));
  parent->addChild(alert);
  alert->OnPress(nullptr, OIObject::Ref(alert->iButtons[1]));
  ASSERT_EQ(parent->received.size(), 1u);
  EXPECT_EQ(parent->received[0], rt::Value("no"));
  EXPECT_EQ(app->prMenuItem(), -1);
}

TEST_F(OApplicationTest, ADialogOpensCentredAndFadesIn) {
  auto d = OIObject::Create<ODialog>(rt::makeArray({Bound(RectRow(200, 100), nullptr, 0, true)}));
  // (800 - 200) / 2 = 300 and (600 - 100) / 2 = 250.
  EXPECT_EQ(d->prX(), 300);
  EXPECT_EQ(d->prY(), 250);
  EXPECT_TRUE(d->prVisible());
  EXPECT_FALSE(d->visible());  // until its show animator starts
  frame();
  EXPECT_TRUE(d->visible());
  EXPECT_EQ(d->alpha(), 0);
  frame();
  EXPECT_EQ(d->alpha(), 1);
  frame();
  EXPECT_FALSE(d->prAnimation());
}

TEST_F(OApplicationTest, ABackgroundReplacesThePreviousOneAtTheBottom) {
  auto shell = MakeRoot();
  shell->addChild(std::make_shared<rt::Sprite>());
  const rt::Value green = rt::Value::object(rt::BitmapData::create(300, 200, false, 0xFF00FF00));
  const rt::Value panel = rt::makeClass("Panel", [](const std::vector<rt::Value>&) {
    auto s = std::make_shared<rt::Sprite>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, 40, 30);
    return OSprite::Wrap(s);
  });
  struct Case {
    bool tile;
    bool tiled;
  };
  for (const Case& c : std::vector<Case>{{true, true}, {false, false}, {true, true}}) {
    SCOPED_TRACE(c.tile);
    const int children = shell->numChildren();
    shell->InitBackground(rt::makeArray({green, panel}), c.tile ? 0 : 1, c.tile);
    // On the first pass the lone sprite gains a background, so the count goes from 1 to 2. Later
    // passes swap the background and the count stays 2.
    EXPECT_EQ(shell->numChildren(), children == 1 ? 2 : children) << "the previous background is gone";
    auto bottom = shell->getChildAt(0);
    EXPECT_EQ(dynamic_cast<OBackground*>(bottom.get()) != nullptr, c.tiled);
    if (!c.tiled) {
      // The 40 x 30 panel is stretched to the whole frame, 20 times on both sides.
      EXPECT_DOUBLE_EQ(bottom->width(), 800);
      EXPECT_DOUBLE_EQ(bottom->height(), 600);
    }
  }
}

TEST_F(OApplicationTest, TheDebugPanelGoesOnTopOfTheStageOnce) {
  auto shell = MakeRoot();
  shell->ShowDebugPanel();
  shell->ShowDebugPanel();
  int panels = 0;
  for (int i = 0; i < stage().numChildren(); ++i)
    panels += dynamic_cast<OStats*>(stage().getChildAt(i).get()) != nullptr;
  EXPECT_EQ(panels, 1);
  // The last child is drawn above the others, so the panel has to be at the end of the list.
  EXPECT_NE(dynamic_cast<OStats*>(stage().getChildAt(stage().numChildren() - 1).get()), nullptr);
}

}  // namespace
