/*
 * Checks the main menu: its buttons, its wide-screen layout, its advertising and music side
 * effects, and the cat with the mouse that drags food past it. The timed parts are driven by frame
 * lengths, with OpenMenu already spending one 17 ms frame. The cat is two clips, `cat` and
 * `catNya`, of which a tap shows the second once and then the first again. Without the clip cache
 * neither the run nor that reaction takes place.
 */
#include "game/windows/OWMenu.h"

#include <gtest/gtest.h>

#include "WindowsFixture.h"
#include "game/windows/OWComics.h"
#include "runtime/display/BitmapData.h"

namespace {

using namespace windows_test;

rt::Value MenuTable() {
  return Table({Header("Gnawbright", 75, 0, 25), TextButton("iPlay", "Play", 260, 270, 200),
                TextButton("iOptions", "Options", 260, 270, 280), TextButton("iMoreGames", "More games", 260, 270, 360),
                Picture("iSendTwitter", "ButtonTwitter", 86.4, 91.8, 0, 500),
                Picture("iSendFaceBook", "ButtonFacebook", 86.4, 91.8, 713.6, 500),
                Picture("iGoogleGame", "lib_btn_leaderborad_google", 86.4, 91.8, 356.8, 500)});
}

// A press and release on a drawn pixel of a clip player.
void TapDrawn(rt::HeadlessPlatform& platform, const std::shared_ptr<SMovieBitmap>& clip) {
  // The scan starts halfway down and a quarter in, and takes the first pixel whose alpha byte is
  // 0xFF, so the tap cannot land on a transparent part. The added 0.5 aims at the pixel's centre
  // before it is converted to stage coordinates.
  const auto& data = clip->bitmapData();
  for (int y = data->height() / 2; y < data->height(); ++y)
    for (int x = data->width() / 4; x < data->width(); ++x)
      if ((data->getPixel32(x, y) >> 24) == 0xFF) {
        const rt::Point at = clip->localToGlobal({x + 0.5, y + 0.5});
        platform.click(at.x, at.y);
        return;
      }
  FAIL() << "nothing drawn";
}

class Menu : public WindowsFixture {
 protected:
  // The cache setting is made here because the menu builds its clips according to it when it
  // opens.
  explicit Menu(bool cache = true) { host->cacheOn = cache; }
  std::shared_ptr<OWMenu> OpenMenu() {
    auto w = Open<OWMenu>(MenuTable());
    frame();
    return w;
  }
};

TEST_F(Menu, PlayAndOptionsReplaceTheMenuOnTheirClick) {
  for (const auto& [button, id] : std::vector<std::pair<std::string, int>>{{"iPlay", 29}, {"iOptions", 10}}) {
    SCOPED_TRACE(button);
    auto w = OpenMenu();
    Tap(button == "iPlay" ? w->iPlay : w->iOptions);
    EXPECT_FALSE(w->prVisible());
    EXPECT_EQ(root->Drain(), std::vector<int>{id});
  }
}

TEST_F(Menu, ThePressAloneDoesNothing) {
  auto w = OpenMenu();
  const rt::Rectangle r = w->iPlay->getBounds(&stage());
  platform->pointerDown(r.x + 20, r.y + 20);
  EXPECT_TRUE(w->prVisible());
  EXPECT_TRUE(root->Drain().empty());
}

TEST_F(Menu, TheShareButtonsStandInTheWideScreenMarginsAndFacebookWaitsTwoSeconds) {
  auto w = OpenMenu();
  // Scale 1.2, margin 100 units; the window stands 120 px in from the left.
  EXPECT_NEAR(w->iSendTwitter->x(), -60, 0.01);
  EXPECT_NEAR(w->iSendFaceBook->x(), (800 - 86.4) * 1.2 + 50, 0.01);
  EXPECT_FALSE(w->iSendFaceBook->prActive());
  frame(1970);  // 1987 ms since opening
  EXPECT_FALSE(w->iSendFaceBook->prActive());
  // 1987 + 20 = 2007 ms, just past the two seconds.
  frame(20);
  EXPECT_TRUE(w->iSendFaceBook->prActive());
}

TEST_F(Menu, TheAdvertisingFacadeFollowsTheMenusVisibility) {
  auto w = OpenMenu();
  w->prActive(false);
  w->prVisible(false);
  // One entry each for opening, deactivating and hiding, in that order.
  EXPECT_EQ(host->adVisible, (std::vector<bool>{true, false, false}));
}

TEST_F(Menu, TheCatSnapsOncePerRunWhenTheFoodPassesIt) {
  auto w = OpenMenu();
  EXPECT_FALSE(w->dragItems->visible());
  frame(10000);  // the first run starts within 10000 ms
  EXPECT_TRUE(w->dragItems->visible());
  EXPECT_TRUE(w->dragMouse->visible());
  int snapsAt = -1;
  // The two extra frames carry the loop past the end of the run, so the checks below see it
  // finished.
  for (int f = 0; f < OWMenu::kDragFrames + 2; ++f) {
    const bool before = w->cat->played;
    frame();
    // Comparing `played` before and after the frame finds the one on which the snap starts; the
    // test on snapsAt keeps only the first.
    if (!before && w->cat->played && snapsAt < 0) snapsAt = f;
    if (snapsAt >= 0 && f == snapsAt) {
      EXPECT_GT(w->dragItems->x(), w->cat->x());
    }
  }
  // A snap on the run's very first frame would mean that it did not wait for the food.
  EXPECT_GT(snapsAt, 0);
  EXPECT_FALSE(w->catNotPlayedYet);
  EXPECT_FALSE(w->dragItems->visible());
  EXPECT_FALSE(w->dragMouse->played);
  // The next run comes 10000 ms after this one ended.
  frame(9950);  // the run ended a frame or two ago
  EXPECT_FALSE(w->dragItems->visible());
  // The run ended 17 or 34 ms before the long frame, so the wait was 9967 or 9984 ms; 40 more
  // makes 10007 or 10024.
  frame(40);
  EXPECT_TRUE(w->dragItems->visible());
}

TEST_F(Menu, ATapOnTheCatPleasesItOnceThroughAndAlwaysSendsItsEvent) {
  auto w = OpenMenu();
  // Drops what opening the menu logged, leaving only the tap's event to compare.
  events->Clear();
  TapDrawn(*platform, w->cat);
  EXPECT_FALSE(w->cat->visible());
  EXPECT_TRUE(w->catNya->visible());
  EXPECT_TRUE(w->catNya->played);
  for (int i = 0; i < 45 && w->catNya->visible(); ++i) frame();
  EXPECT_TRUE(w->cat->visible());
  EXPECT_FALSE(w->catNya->visible());
  EXPECT_FALSE(w->catNya->played);
  EXPECT_EQ(events->Lines(), std::vector<std::string>{"animation_tap{animation=cat_menu}"});
  EXPECT_TRUE(root->Drain().empty());
}

TEST_F(Menu, TheFirstMenuAfterTheStoryPutsItsOwnMusicBack) {
  OSound::PlayListAdd("ComicsMusic.mp3");
  host->notes.comicsMusicPlayed = true;
  OpenMenu();
  EXPECT_EQ(OSound::PlayList(), std::vector<std::string>{"music.mp3"});
  EXPECT_FALSE(host->notes.comicsMusicPlayed);
  // With the note cleared, the next menu must leave the list alone: music.mp3 and this entry make
  // two.
  OSound::PlayListAdd("other.mp3");
  OpenMenu();
  EXPECT_EQ(OSound::PlayList().size(), 2u);
}

class MenuWithoutCache : public Menu {
 protected:
  MenuWithoutCache() : Menu(false) {}
};

TEST_F(MenuWithoutCache, NoMouseRunsAndATapOnTheCatOnlySendsItsEvent) {
  auto w = OpenMenu();
  EXPECT_FALSE(w->dragItems);
  // The cat is a still picture here, but it can be tapped and still sends its event.
  EXPECT_EQ(w->cat->totalFrames(), 1);
  events->Clear();
  TapDrawn(*platform, w->cat);
  EXPECT_TRUE(w->cat->visible());
  EXPECT_FALSE(w->catNya->visible());
  EXPECT_EQ(events->Lines(), std::vector<std::string>{"animation_tap{animation=cat_menu}"});
}

}  // namespace
