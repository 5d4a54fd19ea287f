#include "game/objects/CatGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../engine/EngineFixture.h"
#include "../../engine/utils/SoundFixture.h"
#include "../../support/FakeHost.h"
#include "../../runtime/render/GoldenImage.h"
#include "engine/core/OStatisticSystem.h"
#include "game/effects/FinalAnimation.h"
#include "game/effects/PictureClass.h"
#include "support/AnalyticsRecorder.h"

namespace {

// The gaping sound is beep.ogg, every other cat sound tune.ogg.
OSoundClass TestSound(const std::string& member) {
  return {member, member == "CatGapeSound" ? "beep.ogg" : "tune.ogg"};
}

// The fake host with its art and sound role replaced.
class CatArt : public FakeArt {
 public:
  OSoundClass Sound(const std::string& member) override { return TestSound(member); }
};
using CatHost = FakeHostOf<CatArt>;

class CatGameTest : public EngineFixture {
 protected:
  explicit CatGameTest(bool cache = true) {
    host->cacheOn = cache;
    std::vector<OSoundClass> classes;
    for (const char* m :
         {"CatEatSound", "CatAngrySound", "CatAngry2Sound", "CatCryingSound", "CatJouful", "CatGapeSound"})
      classes.push_back(TestSound(m));
    OSound::RegisterEmbedSounds(classes);
    OStatisticSystem::setClient(taps);
    CatGame::createCats(host);
    cat = CatGame::create(PictureClass::library("Snake3"), host);
    cat->x(550);
    cat->y(360);
    stage().addChild(cat);
    sound.backend->log.clear();
  }
  ~CatGameTest() override {
    cat->free();
    CatGame::removeCats();
    frame();
  }
  void tap() { cat->dispatchEvent(rt::MouseEvent(rt::MouseEvent::CLICK, true, 0, 0, false)); }
  // Frames of 17 ms until `ms` have passed.
  void wait(int ms) { frames((ms + 16) / 17); }
  // How many times `file` started since the last call.
  int played(const std::string& file) {
    int n = 0;
    for (const auto& line : sound.backend->log) n += line.rfind("play " + file, 0) == 0;
    sound.backend->log.clear();
    return n;
  }
  // The one clip on show, or null.
  std::shared_ptr<SMovieBitmap> shown() const {
    std::shared_ptr<SMovieBitmap> out;
    for (const auto& c : cat->items())
      if (c->visible() && c->parent() == cat.get()) {
        EXPECT_TRUE(!out || out == c) << "two clips on show";
        out = c;
      }
    return out;
  }

  RecordingSound sound;
  std::shared_ptr<AnalyticsRecorder> taps = std::make_shared<AnalyticsRecorder>();
  std::shared_ptr<CatHost> host = std::make_shared<CatHost>();
  std::shared_ptr<CatGame> cat;
};

TEST_F(CatGameTest, EveryMoodShowsItsOwnClip) {
  struct Case {
    void (CatGame::*show)();
    int state;
    const std::shared_ptr<SMovieBitmap>* clip;
  };
  const std::vector<Case> cases = {
      {&CatGame::showWatch, CatGame::ST_CAT_WATCH, &CatGame::catWatch},
      {&CatGame::showAngry, CatGame::ST_CAT_ANGRY, &CatGame::catAngry},
      {&CatGame::showCrying, CatGame::ST_CAT_CRYING, &CatGame::catCrying},
      {&CatGame::showEat, CatGame::ST_CAT_EAT, &CatGame::catEat},
      {&CatGame::showJouful, CatGame::ST_CAT_JOUFUL, &CatGame::catJouful},
      {&CatGame::showGape, CatGame::ST_CAT_GAPE, &cat->catGape},
  };
  EXPECT_EQ(cat->state, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    (cat.get()->*c.show)();
    EXPECT_EQ(cat->state, c.state);
    ASSERT_TRUE(*c.clip);
    EXPECT_EQ(shown(), *c.clip);
    EXPECT_GT((*c.clip)->totalFrames(), 1);
  }
  EXPECT_EQ(CatGame::catWatch->totalFrames(), 40);
  EXPECT_EQ(cat->catGape->totalFrames(), 36);
}

TEST_F(CatGameTest, ATapOnTheWatchingCatAngersItForTwoAndAHalfSeconds) {
  cat->showWatch();
  // A real tap on the cat's picture.
  const rt::Rectangle box = cat->getBounds(nullptr);
  platform->click(box.x + box.width / 2, box.y + box.height / 2);
  EXPECT_EQ(cat->state, CatGame::ST_CAT_ANGRY);
  EXPECT_TRUE(CatGame::catAngry->played);
  wait(2450);
  EXPECT_EQ(cat->state, CatGame::ST_CAT_ANGRY);
  wait(100);
  EXPECT_EQ(cat->state, CatGame::ST_CAT_WATCH);
  EXPECT_EQ(taps->With("animation"), std::vector<std::string>{"animation_tap:cat_game"});
}

TEST_F(CatGameTest, ATapInAnyOtherMoodOnlyCounts) {
  for (auto show :
       {&CatGame::showAngry, &CatGame::showCrying, &CatGame::showGape, &CatGame::showJouful, &CatGame::showEat}) {
    (cat.get()->*show)();
    const int before = cat->state;
    tap();
    EXPECT_EQ(cat->state, before);
    wait(3000);
    EXPECT_EQ(cat->state, before);
  }
  EXPECT_EQ(taps->Names().size(), 5u);
}

TEST_F(CatGameTest, AMoodChangeDuringTheAngerLeavesNoStaleReturn) {
  for (auto next : {&CatGame::showCrying, &CatGame::showGape, &CatGame::showWatch}) {
    cat->showWatch();
    tap();
    wait(1000);
    (cat.get()->*next)();
    const int after = cat->state;
    wait(3000);
    EXPECT_EQ(cat->state, after);
    if (after == CatGame::ST_CAT_WATCH) {
      // Watching again, a new tap angers it again and for the full time.
      tap();
      wait(2450);
      EXPECT_EQ(cat->state, CatGame::ST_CAT_ANGRY);
    }
  }
}

TEST_F(CatGameTest, GapingSendsItsEventOnceAndIsNotRestarted) {
  int gapes = 0;
  cat->addEventListener(CatGame::EV_CAT_GAPE, [&](rt::Event&) { ++gapes; });
  cat->showGape();
  frames(20);
  const int at = cat->catGape->currentFrame();
  EXPECT_GT(at, 5);
  cat->showGape();
  EXPECT_EQ(gapes, 1);
  EXPECT_EQ(cat->catGape->currentFrame(), at);
  cat->showWatch();
  cat->showGape();
  EXPECT_EQ(gapes, 2);
  EXPECT_EQ(cat->catGape->currentFrame(), 0);
}

TEST_F(CatGameTest, TheJoyfulClipPlaysOnceAndHoldsItsLastFrame) {
  cat->showEat();
  frames(10);
  cat->showJouful();
  EXPECT_EQ(CatGame::catJouful->currentFrame(), 0);
  frames(30);
  EXPECT_EQ(CatGame::catJouful->currentFrame(), 12);  // 0.4 of a frame per displayed frame
  frames(40);
  EXPECT_EQ(CatGame::catJouful->currentFrame(), 23);
  EXPECT_FALSE(CatGame::catJouful->played);
  frames(100);
  EXPECT_EQ(CatGame::catJouful->currentFrame(), 23);
}

TEST_F(CatGameTest, EatingMarksEachLastFrameOfItsLoop) {
  cat->showJouful();
  cat->showEat();
  // 12 frames at 0.4: one loop is 30 displayed frames.
  std::string marks;
  for (int i = 0; i < 64; ++i) {
    frame();
    marks += cat->animationComplete ? '1' : '0';
  }
  int runs = 0;
  for (size_t i = 0; i < marks.size(); ++i) runs += marks[i] == '1' && (i == 0 || marks[i - 1] == '0');
  EXPECT_EQ(runs, 2) << marks;
  EXPECT_EQ(marks.substr(0, 27), std::string(27, '0')) << marks;
  // In another mood the mark keeps its last value.
  while (!cat->animationComplete) frame();
  cat->showCrying();
  frames(40);
  EXPECT_TRUE(cat->animationComplete);
}

TEST_F(CatGameTest, TheWatchingClipStandsStillUntilTheCatIsResumed) {
  cat->showWatch();
  frames(30);
  EXPECT_EQ(CatGame::catWatch->currentFrame(), 0);
  cat->play();
  frames(30);
  EXPECT_EQ(CatGame::catWatch->currentFrame(), 12);
  cat->stop();
  frames(30);
  EXPECT_EQ(CatGame::catWatch->currentFrame(), 12);
}

TEST_F(CatGameTest, TheGapingSoundCountsPassesAcrossGapings) {
  // 36 frames at 0.4: a pass is 90 displayed frames; the sound is on frame 1.
  cat->showGape();
  frames(3 * 90 + 10);
  EXPECT_EQ(played("beep"), 1);
  cat->showWatch();
  cat->showGape();
  frames(3 * 90 + 10);
  EXPECT_EQ(played("beep"), 1);  // pass 5 of this cat's gaping clip
}

TEST_F(CatGameTest, PreparedCatsStayPreparedUntilRemoved) {
  // The fixture prepared them: asking again is done at once, every time, and
  // draws nothing (a slice spent on it would be a slice lost to the clips
  // that follow).
  const auto watch = CatGame::catWatch;
  for (int call = 0; call < 3; ++call) EXPECT_TRUE(CatGame::prepareCats(host, 1)) << "call " << call;
  EXPECT_EQ(CatGame::catWatch, watch);
  // Removed, they are drawn again, a step at a time.
  CatGame::removeCats();
  EXPECT_FALSE(CatGame::catWatch);
  int calls = 1;
  while (!CatGame::prepareCats(host, 1)) ++calls;
  EXPECT_GT(calls, 5);
  EXPECT_TRUE(CatGame::catWatch);
  EXPECT_TRUE(CatGame::prepareCats(host, 1));
}

TEST_F(CatGameTest, FreeingACatKeepsTheSharedClipsForTheNext) {
  cat->showGape();
  auto gape = cat->catGape;
  cat->free();
  EXPECT_FALSE(cat->catGape);
  EXPECT_EQ(cat->numChildren(), 0);
  EXPECT_FALSE(gape->played);
  auto next = CatGame::create(PictureClass::library("Snake4"), host);
  next->showWatch();
  EXPECT_EQ(next->numChildren(), 5);
  EXPECT_EQ(CatGame::catWatch->parent(), next.get());
  next->free();
}

// A picture of the cat gaping with its food beside a star burst and three
// landed stars, as the stored picture shows it (and written to the temporary
// folder for looking at).
TEST_F(CatGameTest, ScreenshotOfTheGapingCatAndTheStars) {
  auto paper = std::make_shared<rt::Sprite>();
  paper->graphics().beginFill(0xF3E6C8);
  paper->graphics().drawRect(0, 0, 800, 600);
  stage().addChildAt(paper, 0);
  cat->x(450);
  cat->y(120);
  cat->showGape();
  frames(40);  // the food is in the mouth from frame 12 on
  ASSERT_GE(cat->catGape->currentFrame(), 12);
  cat->stop();
  Emmiter::random = [] { return 0.5; };
  auto burst = std::make_shared<FinalAnimation>(rt::Point{0, 0}, 0, 10, PictureClass::library("Star"));
  burst->x(230);
  burst->y(300);
  burst->scaleX(0.4);
  burst->scaleY(0.4);
  stage().addChild(burst);
  burst->start();
  auto stars = std::make_shared<FinalAnimation>(rt::Point{196, -113}, 3, 0, PictureClass::library("Star"),
                                                PictureClass::library("PlaceForStars"));
  stars->x(40);
  stars->y(420);
  stage().addChild(stars);
  stars->start();
  frames(15);
  Emmiter::random = nullptr;
  ASSERT_TRUE(platform->saveFrame((std::filesystem::temp_directory_path() / "cat_and_stars.png").string()));
  EXPECT_GT(burst->emmiter->numChildren(), 0);
  expectFrameMatchesGolden(platform->frame(), "cat_and_stars");
}

class CatGameWithoutCacheTest : public CatGameTest {
 protected:
  CatGameWithoutCacheTest() : CatGameTest(false) {}
};

TEST_F(CatGameWithoutCacheTest, EveryMoodIsTheWatchingClipWithoutSound) {
  for (auto show : {&CatGame::showWatch, &CatGame::showAngry, &CatGame::showCrying, &CatGame::showGape,
                    &CatGame::showJouful, &CatGame::showEat}) {
    (cat.get()->*show)();
    EXPECT_EQ(shown(), CatGame::catWatch);
    cat->play();
    frames(100);
  }
  tap();
  EXPECT_EQ(sound.backend->log.size(), 0u);
  EXPECT_EQ(taps->Names().size(), 1u);
  // Freeing the cat leaves the watching clip, which its gaping was, to the screen.
  cat->free();
  EXPECT_TRUE(CatGame::catWatch);
  CatGame::removeCats();
  EXPECT_FALSE(CatGame::catWatch);
  EXPECT_FALSE(CatGame::catEat);
}

}  // namespace
