/*
 * Steps the splash frame by frame on a 1000 by 700 stage and checks its states, its timing and the
 * places of its pieces. CountingSplash puts a counter in place of the hand-over and gives the
 * tests the colour logo's pieces. Show puts a seeded splash on the stage, and RunTo then steps
 * frames until a wanted state, so states are asked for in the order they occur. Times come from
 * rt::getTimer and are compared as differences from a moment noted in the test.
 */
#include "app/OSAppLoader.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "../engine/EngineFixture.h"

namespace {

class CountingSplash : public OSAppLoader {
 public:
  int handOvers = 0;
  int handOverTime = -1;
  // The colour logo's pieces, group by group.
  std::vector<std::shared_ptr<rt::DisplayObject>> Pieces(int group) const {
    std::vector<std::shared_ptr<rt::DisplayObject>> out;
    // The cast is used unchecked, so group must be 0 or 1, the two sprites MakeLogo builds.
    auto g = std::dynamic_pointer_cast<rt::Sprite>(Color()->getChildAt(group));
    for (int i = 0; i < g->numChildren(); ++i) out.push_back(g->getChildAt(i));
    return out;
  }

 protected:
  // Stands in for the real hand-over, so a second call would show as a count of 2.
  void addApplication() override {
    ++handOvers;
    handOverTime = rt::getTimer();
  }
};

class OSAppLoaderTest : public EngineFixture {
 protected:
  OSAppLoaderTest() : EngineFixture(1000, 700) {}
  std::shared_ptr<CountingSplash> Show(unsigned seed = 1) {
    auto splash = std::make_shared<CountingSplash>();
    // Seeded before it joins the stage, so that anything begun on joining already uses the seed.
    splash->Seed(seed);
    stage().addChild(splash);
    return splash;
  }
  // Frames until the splash reaches `state`; the number of frames it took.
  int RunTo(CountingSplash& s, int state, int max = 1000) {
    // Gives 0 if the state already holds. A splash that gets stuck ends the loop at max, and the
    // checks after it fail instead of the test hanging.
    int n = 0;
    while (s.State() != state && n < max) {
      frame();
      ++n;
    }
    return n;
  }
};

TEST_F(OSAppLoaderTest, LogosHaveTwoGroupsOfPrerenderedPiecesAndAMask) {
  for (const char* name : {"LWHITE", "LCOLOR"}) {
    SCOPED_TRACE(name);
    auto logo = OSAppLoader::MakeLogo(name);
    ASSERT_EQ(logo->numChildren(), 2);
    for (int g = 0; g < 2; ++g) {
      auto group = std::dynamic_pointer_cast<rt::Sprite>(logo->getChildAt(g));
      ASSERT_TRUE(group);
      EXPECT_GT(group->numChildren(), 0);
      for (int i = 0; i < group->numChildren(); ++i) {
        auto piece = std::dynamic_pointer_cast<rt::Sprite>(group->getChildAt(i));
        ASSERT_TRUE(piece);
        ASSERT_EQ(piece->numChildren(), 1);
        EXPECT_EQ(piece->getChildAt(0)->width(), OSAppLoader::kPieceSize);
      }
    }
  }
  auto splash = Show();
  // The white logo and the colour one above it, centred on whole pixels, masked.
  ASSERT_EQ(splash->numChildren(), 2);
  EXPECT_EQ(splash->getChildAt(0), splash->White());
  EXPECT_EQ(splash->White()->x(), 500);
  EXPECT_EQ(splash->White()->y(), 350);
  EXPECT_TRUE(splash->White()->mask());
  EXPECT_TRUE(splash->Color()->mask());
  EXPECT_EQ(splash->White()->alpha(), 0);
  // Half of 801 by 601 is 400.5 by 300.5; the logo must drop the half to stay on whole pixels.
  stage().resize(801, 601);
  EXPECT_EQ(splash->Color()->x(), 400);
  EXPECT_EQ(splash->Color()->y(), 300);
}

TEST_F(OSAppLoaderTest, FadeThenTwoSecondWipeThenHandOverOnce) {
  auto splash = Show();
  const int fade = RunTo(*splash, OSAppLoader::ST_LOADING);
  EXPECT_GE(fade, 30);
  EXPECT_LE(fade, 33);
  const int opaque = rt::getTimer();
  RunTo(*splash, OSAppLoader::ST_REMOVE);
  EXPECT_GE(rt::getTimer() - opaque, 2000);
  // The wipe can end only on a frame, so up to 20 ms are allowed past the two seconds.
  EXPECT_LT(rt::getTimer() - opaque, 2020);
  EXPECT_FALSE(splash->White());  // gone once the wipe is complete
  EXPECT_FALSE(splash->Color()->mask());
  EXPECT_EQ(splash->handOvers, 0);
  frame();
  EXPECT_EQ(splash->handOvers, 1);
  RunTo(*splash, OSAppLoader::ST_END);
  // One more frame after the end state shows that the hand-over does not repeat.
  frame();
  EXPECT_EQ(splash->handOvers, 1);
  EXPECT_EQ(splash->numChildren(), 0);
}

TEST_F(OSAppLoaderTest, PiecesFallOnePerStepFasterEachStep) {
  auto splash = Show();
  RunTo(*splash, OSAppLoader::ST_LOADING);
  const int opaque = rt::getTimer();
  RunTo(*splash, OSAppLoader::ST_REMOVE);
  auto group1 = splash->Pieces(1);
  auto group0 = splash->Pieces(0);
  std::vector<double> start1, start0;
  for (auto& p : group1) start1.push_back(p->y());
  for (auto& p : group0) start0.push_back(p->y());
  // Still until 3000 ms after the white logo became opaque.
  while (rt::getTimer() + 17 - opaque < 3000) {
    // A frame runs only if it ends before 3000 ms: at 2975 it leads to 2992 and runs, at 2992 it
    // would lead to 3009 and the loop stops.
    frame();
    for (size_t i = 0; i < group1.size(); ++i) ASSERT_EQ(group1[i]->y(), start1[i]);
  }
  // From here each step: the next piece of group 1 starts; group 0 follows.
  std::vector<int> startStep(group1.size(), -1);
  std::vector<std::vector<double>> moves(group1.size());
  // Delays of 0 to size - 1 start at steps 1 to size. The steps after that give the last piece its
  // second move and let group 0 begin.
  for (int step = 0; step < static_cast<int>(group1.size()) + 4; ++step) {
    std::vector<double> before;
    for (auto& p : group1) before.push_back(p->y());
    frame();
    for (size_t i = 0; i < group1.size(); ++i) {
      const double d = group1[i]->y() - before[i];
      if (d > 0 && startStep[i] < 0) startStep[i] = step;
      if (d > 0) moves[i].push_back(d);
    }
    // Group 0 starts only once every piece of group 1 falls.
    if (step == static_cast<int>(group1.size())) {
      for (size_t i = 0; i < group0.size(); ++i) EXPECT_EQ(group0[i]->y(), start0[i]);
    }
  }
  // Two pieces starting together would shrink the set, and a piece that never moved would leave -1
  // as its first entry.
  std::set<int> steps(startStep.begin(), startStep.end());
  EXPECT_EQ(steps.size(), group1.size());  // one new piece per step
  EXPECT_EQ(*steps.begin(), 1);            // a piece with delay 0 waits one step
  for (const auto& m : moves) {
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(m[0], 2);
    EXPECT_EQ(m[1], 3);
  }
  EXPECT_NE(group0[0]->y(), start0[0]);
}

TEST_F(OSAppLoaderTest, FallOrderDiffersBetweenShuffles) {
  std::set<std::vector<double>> orders;
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    auto splash = Show(seed);
    RunTo(*splash, OSAppLoader::ST_LOADING);
    const int opaque = rt::getTimer();
    while (rt::getTimer() - opaque < 3000 + 17 * 4) frame();
    // Soon after the fall begins only a few pieces have moved, so their heights, in piece order,
    // tell which ones started first.
    std::vector<double> ys;
    for (auto& p : splash->Pieces(1)) ys.push_back(p->y());
    orders.insert(ys);
    stage().removeChild(splash.get());
  }
  // Two shuffles may agree by chance, so it is enough that the four seeds do not all give one
  // order.
  EXPECT_GT(orders.size(), 1u);
}

}  // namespace
