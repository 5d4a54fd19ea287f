#include "game/windows/OWComics.h"

#include <gtest/gtest.h>

#include "WindowsFixture.h"

namespace {

using namespace windows_test;

rt::Value ComicsTable() {
  return Table(
      {Bind(LayoutRow::Write(GL::TextAlignRow{.factory = GL::TextAlignF(),
                                              .w = 250,
                                              .h = 110,
                                              .size = 45,
                                              .colour = "yellow",
                                              .text = "Skip",
                                              .hAlign = 2,
                                              .vAlign = 0,
                                              .x = 550,
                                              .y = 530}),
            nullptr),
       Bind(LayoutRow::Write(
                GL::InvisibleButtonRow{.factory = GL::InvisibleButtonF(), .w = 250, .h = 110, .x = 550, .y = 530}),
            "iYes")});
}

class Story : public WindowsFixture {
 protected:
  std::shared_ptr<OWComics> OpenStory() {
    auto w = Open<OWComics>(ComicsTable());
    frame(0);
    return w;
  }
  void TapPage() { platform->click(600, 200); }
  // Frames of at most 17 ms until `ms` have passed.
  void Wait(int ms) {
    for (; ms > 17; ms -= 17) frame(17);
    frame(ms);
  }
};

TEST_F(Story, OnePageBitmapPerClipFrameAsWideAsTheScreenAndOnlyTheFirstShows) {
  OWComics::comicsMusicPlayed = false;
  auto w = OpenStory();
  ASSERT_EQ(w->frames.size(), 4u);
  // A page's bitmap comes with its drawing.
  EXPECT_TRUE(w->frames[0]->bitmapData());
  EXPECT_FALSE(w->frames[3]->bitmapData());
  frames(3);
  for (size_t i = 0; i < w->frames.size(); ++i) {
    // The page of the frame's full height would be wider than this screen
    // and would run under the Skip text: it shrinks until it ends above
    // that text and within the screen's width, centred across the frame,
    // drawn at the size it shows at so that no frame has to scale it.
    EXPECT_EQ(w->frames[i]->scaleX(), 1);
    EXPECT_EQ(w->frames[i]->scaleY(), 1);
    EXPECT_LE(w->frames[i]->width(), 1200);
    EXPECT_NEAR(w->frames[i]->y() + w->frames[i]->height(), OWComics::kPagesBottom * 1.2, 1);
    EXPECT_NEAR(w->frames[i]->x() * 2 + w->frames[i]->width(), 800 * 1.2, 1);
    EXPECT_EQ(w->frames[i]->visible(), i == 0);
  }
  EXPECT_TRUE(OWComics::comicsMusicPlayed);
  EXPECT_EQ(OSound::PlayList(), std::vector<std::string>{"ComicsMusic.mp3"});
}

// Only the first page is drawn as the story opens; the others follow on the
// next frames, each as it would have been drawn at once, and a page turned
// to early is drawn before it shows.
TEST_F(Story, PagesAfterTheFirstAreDrawnOnTheNextFramesAsTheyWouldBeAtOnce) {
  auto direct = [this](const OWComics& w, int page) {
    auto clip = host->CreateClip("Comics");
    clip->gotoAndStop(page);
    const auto& shown = w.frames[static_cast<size_t>(page - 1)]->bitmapData();
    auto data = std::make_shared<rt::BitmapData>(shown->width(), shown->height(), false, 0xFFFFFFFF);
    data->draw(*clip, rt::Matrix(w.pageScale, 0, 0, w.pageScale, 0, 0));
    return data;
  };
  auto same = [](const rt::BitmapData& a, const rt::BitmapData& b) {
    for (int y = 0; y < a.height(); y += 7)
      for (int x = 0; x < a.width(); x += 7)
        if (a.getPixel32(x, y) != b.getPixel32(x, y)) return false;
    return true;
  };
  {
    auto w = Open<OWComics>(ComicsTable());
    EXPECT_EQ(w->pagesDrawn, 1u);
    EXPECT_TRUE(same(*w->frames[0]->bitmapData(), *direct(*w, 1)));
    w->nextFrame();  // a tap at once: the second page is drawn before it shows
    EXPECT_GE(w->pagesDrawn, 2u);
    EXPECT_TRUE(same(*w->frames[1]->bitmapData(), *direct(*w, 2)));
  }
  auto w = Open<OWComics>(ComicsTable());
  frames(3);
  ASSERT_EQ(w->pagesDrawn, 4u);
  for (int page = 1; page <= 4; ++page)
    EXPECT_TRUE(same(*w->frames[page - 1]->bitmapData(), *direct(*w, page))) << page;
}

TEST_F(Story, PagesChangeEvery5000MsWithAOneSecondCrossFadeAndTheLastOneCloses) {
  auto w = OpenStory();
  Wait(4999);
  EXPECT_EQ(w->currentFrame, 0);
  Wait(1);
  EXPECT_EQ(w->currentFrame, 1);
  EXPECT_TRUE(w->Fading());
  Wait(500);
  EXPECT_NEAR(w->frames[1]->alpha(), 0.5, 0.02);
  EXPECT_NEAR(w->frames[0]->alpha(), 0.5, 0.02);
  Wait(500);
  EXPECT_FALSE(w->Fading());
  EXPECT_DOUBLE_EQ(w->frames[1]->alpha(), 1);
  EXPECT_DOUBLE_EQ(w->frames[0]->alpha(), 0);
  Wait(3999);  // 4999 ms after the fade began
  EXPECT_EQ(w->currentFrame, 1);
  Wait(1);
  EXPECT_EQ(w->currentFrame, 2);
  Wait(5000);
  EXPECT_EQ(w->currentFrame, 3);
  EXPECT_TRUE(w->prVisible());
  Wait(5000);
  EXPECT_FALSE(w->prVisible());
}

TEST_F(Story, ATapAdvancesAtOnceExceptDuringAFadeAndRestartsTheTimer) {
  auto w = OpenStory();
  Wait(2000);
  TapPage();
  EXPECT_EQ(w->currentFrame, 1);
  Wait(300);
  TapPage();  // fading: ignored
  EXPECT_EQ(w->currentFrame, 1);
  Wait(4699);  // 4999 ms after the tap
  EXPECT_EQ(w->currentFrame, 1);
  Wait(1);
  EXPECT_EQ(w->currentFrame, 2);
}

TEST_F(Story, SkipClosesAtOnceEvenDuringAFadeAndSaysSo) {
  auto w = OpenStory();
  TapPage();
  frame(200);
  Tap(w->iYes);
  EXPECT_FALSE(w->prVisible());
  EXPECT_EQ(events->Lines(), std::vector<std::string>{"btn_click{type=history_skip}"});
}

TEST_F(Story, TheTitleFadesInOver150FramesAndOutOver75) {
  auto w = OpenStory();
  EXPECT_LT(w->nameGameLayer->alpha(), 0.001);
  for (int i = 1; i < 150; ++i) frame();
  EXPECT_GT(w->nameGameLayer->alpha(), 0.999);
  for (int i = 0; i < 77; ++i) frame();
  EXPECT_LT(w->nameGameLayer->alpha(), 0.001);
  frames(5);
  EXPECT_DOUBLE_EQ(w->nameGameLayer->alpha(), 0);
}

}  // namespace
