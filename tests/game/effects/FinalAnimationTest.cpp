/*
 * Steps a FinalAnimation frame by frame and checks where its particles go and when its two
 * callbacks fire. The burst flies out onto a circle and vanishes, while the stars fly to slots and
 * stay. Emmiter's random source is static, so the tests pin it to make step counts predictable and
 * the fixture clears it afterwards.
 */
#include "game/effects/FinalAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "game/effects/PictureClass.h"

namespace {

class FinalAnimationTest : public EngineFixture {
 protected:
  // Runs even after a failed ASSERT, so a pinned source does not reach later tests.
  ~FinalAnimationTest() override { Emmiter::random = nullptr; }
  // An effect of the Star picture, on the stage at (100, 200), started; random numbers pinned to r.
  std::shared_ptr<FinalAnimation> effect(rt::Point start, int stars, double r) {
    Emmiter::random = [r] { return r; };
    auto e = std::make_shared<FinalAnimation>(
        start, stars, 10, PictureClass::library("Star"), nullptr, [this] { doneAt = frameNo; },
        [this](int index) {
          landings.push_back({index, frameNo});
        });
    e->x(100);
    e->y(200);
    stage().addChild(e);
    e->start();
    return e;
  }
  void step() {
    // Counted before the frame runs, so callbacks fired during it record that frame's number.
    ++frameNo;
    frame();
  }

  struct Landing {
    int index, frame;
    bool operator==(const Landing&) const = default;
  };
  int frameNo = 0;
  int doneAt = -1;
  std::vector<Landing> landings;
};

TEST_F(FinalAnimationTest, ABurstShrinksTenStarsOntoACircleAndEndsAfterTheSlowest) {
  // r = 0: speed 1.1, 54 steps; r just below 1: speed 2.2, 27 steps.
  for (const auto& [r, steps] : {std::pair{0.0, 54}, std::pair{0.999999, 27}}) {
    SCOPED_TRACE(steps);
    frameNo = 0;
    doneAt = -1;
    auto e = effect({0, 0}, 0, r);
    // Copied so that the particles can still be read below once the emitter has dropped them.
    const auto particles = e->emmiter->particles();
    ASSERT_EQ(particles.size(), 10u);
    EXPECT_EQ(e->emmiter->numChildren(), 10);
    for (const auto& p : particles) EXPECT_EQ(p->steps(), steps);
    for (int i = 0; i < steps; ++i) step();
    EXPECT_EQ(e->emmiter->numChildren(), 10);
    EXPECT_TRUE(e->isPlaying());
    step();  // the update past the last step stops the particles
    EXPECT_EQ(e->emmiter->numChildren(), 0);
    EXPECT_EQ(doneAt, -1);
    step();
    // The particles leave at update steps + 1 and the end is reported one frame later, so 54 steps
    // finish at frame 56.
    EXPECT_EQ(doneAt, steps + 2);
    EXPECT_FALSE(e->isPlaying());
    for (int k = 0; k < 10; ++k) {
      const auto& g = *particles[k]->graphics;
      const double a = 2 * std::numbers::pi * k / 10;
      EXPECT_NEAR(g.x(), 500 * std::cos(a), 1e-9);
      EXPECT_NEAR(g.y(), 500 * std::sin(a), 1e-9);
      EXPECT_EQ(g.scaleX(), 0);
      EXPECT_EQ(g.scaleY(), 0);
    }
    EXPECT_TRUE(landings.empty());
    stage().removeChild(e.get());
  }
}

TEST_F(FinalAnimationTest, ThreeStarsLandFromTheFirstSlotToTheLastOnTheirSlots) {
  // r = 0.5: speed 1.65 gives 36 steps, stretched to 59 at speed 1, then 28 at 2.1 and 18 at 3.2.
  auto e = effect({196, -113}, 3, 0.5);
  const auto particles = e->emmiter->particles();
  ASSERT_EQ(particles.size(), 13u);
  const auto& first = particles[10];
  step();
  EXPECT_EQ(first->graphics->scaleX(), 0);  // invisible at its first update, at the start point
  EXPECT_EQ(first->graphics->x(), 0);
  step();
  EXPECT_NEAR(first->graphics->scaleX(), 1.0 / 18, 1e-12);
  while (doneAt < 0 && frameNo < 200) step();
  // 36 steps at 1.65 cover 59.4, which gives 18 steps at 3.2, 28 at 2.1 and 59 at 1. A landing
  // comes one frame after the last step, and the index counts down: particles[10] lands first and
  // reports 2.
  EXPECT_EQ(landings, (std::vector<Landing>{{2, 19}, {1, 29}, {0, 60}}));
  EXPECT_EQ(doneAt, 61);
  ASSERT_EQ(e->emmiter->numChildren(), 3);  // the landed stars stay
  for (int i = 0; i < 3; ++i) {
    const auto& star = *particles[10 + i]->graphics;
    EXPECT_EQ(star.parent(), e->emmiter.get());
    const rt::Rectangle onEffect = star.getBounds(e.get());
    // Slots lie 79 apart, so the left edges are at 31, 110 and 189.
    EXPECT_NEAR(onEffect.x, 79 * i + 31, 1e-9);
    EXPECT_NEAR(onEffect.y, 31, 1e-9);
    EXPECT_NEAR(onEffect.width, 73, 1e-9);
    EXPECT_NEAR(onEffect.height, 73, 1e-9);
  }
}

TEST_F(FinalAnimationTest, AStarStraightRightOfTheStartFliesInALine) {
  // The first slot is at (31, 31) on the effect, so from (0, 31) the star has 31 to go across and
  // nothing down.
  auto e = effect({0, 31}, 1, 0.3);
  const auto& star = *e->emmiter->particles().back();
  while (!star.completed) {
    step();
    EXPECT_NEAR(star.graphics->y(), 0, 1e-9);
  }
  EXPECT_NEAR(star.graphics->x(), 31, 1e-9);
}

TEST_F(FinalAnimationTest, WithoutPictureOrCallbacksItRunsOnCircles) {
  Emmiter::random = [] { return 0.2; };
  auto e = std::make_shared<FinalAnimation>(rt::Point{0, 0}, 2, 4);
  int completions = 0;
  auto owner = std::make_shared<rt::Sprite>();
  owner->addChild(e);
  owner->addEventListener(Emmiter::ANIMATION_COMPLETE, [&](rt::Event&) { ++completions; });
  stage().addChild(owner);
  e->start();
  EXPECT_NEAR(e->emmiter->getChildAt(0)->width(), 20, 0.5);
  frames(100);
  // The four burst particles are gone and the two stars remain.
  EXPECT_EQ(e->emmiter->numChildren(), 2);
  EXPECT_FALSE(e->isPlaying());
  EXPECT_EQ(completions, 2);  // the emitter's own, and the one its stop sends on
}

}  // namespace
