/*
 * Exercises OGlobal's static state: stage scaling, the input lock, the local cache and what it
 * derives from the device facts. The scaling tests first size the stage and then call Rescale,
 * which reads that size and stores the scale and rectangles that later queries answer from. The
 * two parameterized suites run one test body over a table of stages or of lock sequences. Tests
 * that do not use EngineFixture install their own services or call Reset, since static state
 * outlives a single test.
 */
#include "engine/core/OGlobal.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "engine/core/OMobileSupportSystem.h"

namespace {

using OGlobalTest = EngineFixture;

// The expected scale is the smaller of width / 800 and height / 600, and the viewport is the
// scaled 800x600 frame centred on the stage.
struct StageCase {
  int width, height;
  double scale;
  rt::Rectangle viewport;
};

class RescaleTest : public EngineFixture, public ::testing::WithParamInterface<StageCase> {};

TEST_P(RescaleTest, FitsTheDesignFrameAndPlacesTheSpriteAtTheViewport) {
  const StageCase c = GetParam();
  stage().resize(c.width, c.height);
  OSprite app;
  // A position other than the origin shows that Rescale overwrites x and y with the viewport's
  // corner while prX and prY keep what was set.
  app.Pos(10, 20);
  OGlobal::Rescale(app);
  EXPECT_DOUBLE_EQ(OGlobal::Scale(), c.scale);
  EXPECT_EQ(OGlobal::ViewporRect(), c.viewport);
  EXPECT_EQ(OGlobal::StageRect(), (rt::Rectangle{0, 0, double(c.width), double(c.height)}));
  EXPECT_EQ(app.x(), c.viewport.x);
  EXPECT_EQ(app.y(), c.viewport.y);
  EXPECT_EQ(app.prX(), 10);  // the logical position stays
  EXPECT_EQ(app.prY(), 20);
}

// For 1280x720 the ratios are 1.6 and 1.2, so 1.2 wins. The frame is then 960 wide and the spare
// 320 pixels split into 160 on each side.
INSTANTIATE_TEST_SUITE_P(
    Stages, RescaleTest,
    ::testing::Values(StageCase{1024, 768, 1.28, {0, 0, 1024, 768}},  // exactly 4:3: by width
                      StageCase{1280, 720, 1.2, {160, 0, 960, 720}},  // wide: by height, margins
                      StageCase{1001, 600, 1, {100, 0, 800, 600}},    // odd margin: extra pixel right
                      StageCase{800, 700, 1, {0, 50, 800, 600}},      // tall: by width
                      StageCase{1200, 900, 1.5, {0, 0, 1200, 900}}));

TEST_F(OGlobalTest, RescaleWithoutASizedStageKeepsTheScale) {
  stage().resize(1280, 720);
  OGlobal::Rescale(*rescaleRoot);
  // A stage of zero size would give a scale of 0, so Rescale has to leave the 1.2 from the first
  // call in place.
  stage().resize(0, 0);
  OGlobal::Rescale(*rescaleRoot);
  EXPECT_DOUBLE_EQ(OGlobal::Scale(), 1.2);
}

// ScaleFloor multiplies by the scale, floors and divides back: 10.3 becomes 15.45, then 15, then
// 10. Negative input goes down rather than towards zero, so -0.1 becomes -0.15, then -1, then
// -2/3.
TEST_F(OGlobalTest, ScaleFloorFallsOnWholePixels) {
  stage().resize(1200, 900);  // scale 1.5
  OGlobal::Rescale(*rescaleRoot);
  struct {
    double in, out;
  } cases[] = {{10.3, 10}, {10, 10}, {0.7, 2.0 / 3.0}, {-0.1, -2.0 / 3.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(OGlobal::ScaleFloor(c.in), c.out) << c.in;
  EXPECT_DOUBLE_EQ(OGlobal::ToGlobal(10), 15);
  EXPECT_DOUBLE_EQ(OGlobal::ToLocal(15), 10);
  // ScaleMod is the part that ScaleFloor cuts off, in local units: 15.45 - 15 = 0.45 device
  // pixels, or 0.3. The subtraction leaves a rounding error, hence the tolerance.
  EXPECT_NEAR(OGlobal::ScaleMod(10.3), 0.45 / 1.5, 1e-12);
}

TEST_F(OGlobalTest, ClearScaleAndRestoreScale) {
  stage().resize(1280, 720);
  OGlobal::Rescale(*rescaleRoot);
  OGlobal::ClearScale();
  EXPECT_EQ(OGlobal::Scale(), 1);
  EXPECT_EQ(OGlobal::ViewporRect(), OGlobal::StageRect());
  // The fitted scale must survive ClearScale, because it comes back here without another Rescale.
  OGlobal::RestoreScale();
  EXPECT_DOUBLE_EQ(OGlobal::Scale(), 1.2);
}

TEST_F(OGlobalTest, AppNameIsPrefixed) {
  OGlobal::AppName("Coilrun");
  EXPECT_EQ(OGlobal::AppName(), "Dunmarsh_Coilrun");
}

TEST_F(OGlobalTest, FpsSetsTheStageFrameRate) {
  OGlobal::FPS(30);
  EXPECT_EQ(stage().frameRate(), 30);
  EXPECT_EQ(OGlobal::FPS(), 30);
}

// LocalCache hands out the live map, so the write goes straight into it. Clearing drops the
// entries but leaves the switch on, and turning the switch off does not change UseLocalCache.
TEST_F(OGlobalTest, LocalCacheIsClearedAndSwitchable) {
  OGlobal::LocalCache()["functionsIndex"] = 3;
  OGlobal::ClearLocalCache();
  EXPECT_TRUE(OGlobal::LocalCache().empty());
  EXPECT_TRUE(OGlobal::LocalCacheEnabled());
  OGlobal::LocalCacheEnabled(false);
  EXPECT_FALSE(OGlobal::LocalCacheEnabled());
  EXPECT_TRUE(OGlobal::UseLocalCache());
}

// A sequence of lock calls: "L" Lock(), "l" Lock(false), "U" Unlock().
struct LockCase {
  const char* calls;
  bool locked;
  bool blocker;
};

class LockTest : public EngineFixture, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockTest, SequenceEndsInState) {
  const LockCase c = GetParam();
  for (const char* p = c.calls; *p; ++p) {
    if (*p == 'L') OGlobal::Lock();
    if (*p == 'l') OGlobal::Lock(false);
    if (*p == 'U') OGlobal::Unlock();
  }
  EXPECT_EQ(OGlobal::IsLock(), c.locked);
  EXPECT_EQ(OGlobal::LockBlocker() != nullptr, c.blocker);
  // The fixture's stage has no other children here, so the child count shows both that a blocker
  // was added once and that Unlock took it away.
  const int extra = stage().numChildren();
  EXPECT_EQ(extra, c.blocker ? 1 : 0);
}

// The lock is a flag and not a counter: one Unlock ends "LLU". A Lock while already locked changes
// nothing, so "lL" gets no blocker, whereas "lUL" does because the lock was free again.
INSTANTIATE_TEST_SUITE_P(Sequences, LockTest,
                         ::testing::Values(LockCase{"L", true, true}, LockCase{"LLU", false, false},
                                           LockCase{"lL", true, false}, LockCase{"U", false, false},
                                           LockCase{"LUl", true, false}, LockCase{"lUL", true, true}));

TEST_F(OGlobalTest, TheBlockerDimsTheWholeStageFromTheTop) {
  stage().resize(1280, 720);
  // With another child already present, the check for the last index proves that the blocker goes
  // on top.
  stage().addChild(std::make_shared<rt::Sprite>());
  OGlobal::Lock();
  rt::Sprite* blocker = OGlobal::LockBlocker();
  ASSERT_NE(blocker, nullptr);
  EXPECT_EQ(stage().getChildAt(stage().numChildren() - 1).get(), blocker);
  EXPECT_EQ(blocker->getBounds(&stage()), (rt::Rectangle{0, 0, 1280, 720}));
  EXPECT_EQ(stage().hitTarget(600, 300).get(), blocker);  // takes every tap
}

TEST(OGlobalLock, WithoutAStageTakesTheLockWithoutBlocker) {
  OGlobal::Reset();
  OGlobal::Lock();
  EXPECT_TRUE(OGlobal::IsLock());
  EXPECT_EQ(OGlobal::LockBlocker(), nullptr);
  // Drops the lock again so that it does not carry over into the next test.
  OGlobal::Reset();
}

struct OsCase {
  const char* os;
  int code;
};

// Matching ignores case, and the iPhone and iPad names win over Linux wherever they stand in the
// text, as "IPAD linux" shows. Text that matches nothing, the empty one included, gives
// OS_unknown.
TEST(OGlobalDefineOS, FromTheOperatingSystemText) {
  const OsCase cases[] = {
      {"Linux 6.1.0-13-amd64", OGlobal::OS_Android},
      {"LINUX", OGlobal::OS_Android},
      {"iPhone OS 4.1", OGlobal::OS_iOS},
      {"IPAD linux", OGlobal::OS_iOS},
      {"iphone Linux", OGlobal::OS_iOS},
      {"Windows 10", OGlobal::OS_unknown},
      {"", OGlobal::OS_unknown},
  };
  for (const OsCase& c : cases) {
    auto services = std::make_unique<rt::HeadlessDesktopServices>();
    services->info.os = c.os;
    // Installing takes ownership, so the text is set before the move and each case builds its own
    // services.
    rt::DesktopServices::install(std::move(services));
    EXPECT_EQ(OGlobal::defineOS(), c.code) << c.os;
  }
}

// The version drops the leading word and joins the first two numbers, giving 11.2. The diagonal of
// 1600x1200 is 2000 pixels, which at 200 dpi makes 10 inches.
TEST(OGlobalDevice, VersionAndDiagonalFromTheSystemFacts) {
  OGlobal::Reset();
  auto services = std::make_unique<rt::HeadlessDesktopServices>();
  services->info.version = "LNX 11,2,202,235";
  services->info.screenWidth = 1600;
  services->info.screenHeight = 1200;
  services->info.dpi = 200;
  rt::DesktopServices::install(std::move(services));
  EXPECT_DOUBLE_EQ(OGlobal::FPVersion(), 11.2);
  EXPECT_DOUBLE_EQ(OGlobal::getDeviceDiagonal(), 10);
  OGlobal::Reset();
}

TEST(OMobileSupportSystemTest, CannotBeConstructed) {
  try {
    OMobileSupportSystem s;
    // Reached only if the constructor returns, which would mean the class can be instantiated.
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Abstract class error.");
  }
}

}  // namespace
