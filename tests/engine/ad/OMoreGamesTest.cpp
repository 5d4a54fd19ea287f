/*
 * Opens the window on a headless stage, drives it with pointer, keys and frames, and checks its
 * layout, icon strip, links and closing. The usual path is to write a list, Start it and then call
 * Open, whose first frame delivers the pictures; until they arrive only the background shows. Once
 * all icons have loaded, the strip becomes a single picture and moves from the scaled body to the
 * window itself, so positions on it are worked out differently from then on. Taps are checked
 * through the desktop's opened links and the recorded analytics lines.
 */
#include "engine/ad/OMoreGames.h"
#include "gnaw/SourcePaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "AdListFixture.h"
#include "engine/ad/OSupportSystem.h"
#include "engine/interface/OApplication.h"
#include "engine/utils/OTrace.h"
#include "engine/utils/SStrings.h"
#include "runtime/display/Keyboard.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/io/Xml.h"
#include "runtime/tween/Easing.h"
#include "runtime/tween/TimeTween.h"

namespace {

// Nine entries: the featured one leaves the strip, eight icons on two pages.
std::vector<AdListFixture::Game> NineGames() {
  std::vector<AdListFixture::Game> games;
  const char* icons[] = {"11", "21", "31"};
  const char* screens[] = {"12", "22", "32"};
  // i % 3 keeps icon and screen paired: entry 1 gets 21 and 22, entry 3 gets 11 and 12. The game
  // ids run from 101 to 109, so Start(1) finds no own entry to take out, although an entry with id
  // 1 exists.
  for (int i = 1; i <= 9; ++i)
    games.push_back({i, 100 + i, 10, icons[i % 3], screens[i % 3], "Game " + std::to_string(i)});
  return games;
}

class MoreGames : public AdListFixture {
 protected:
  explicit MoreGames(int width = 1280, int height = 720) : AdListFixture(width, height) {
    // The window takes the play button's label from this text, so it is added before any window is
    // made.
    SStrings::AddStrings(rt::XmlDocument::parse("<r><text id=\"strPlay\">Play</text></r>").root());
  }
  // A derived destructor runs before those of its bases, so the window is freed while the stage
  // and the asset roots are still in place. After a test that called Free itself this is a second
  // call, which Free has to allow.
  ~MoreGames() override {
    if (window) window->Free();
  }
  // Opens the window over the stage as the support system does, then lets
  // `frames` frames pass (the pictures arrive on the first).
  OMoreGames& Open(int framesToRun = 1) {
    window = std::static_pointer_cast<OMoreGames>(OMoreGames::Make("Gnawbright"));
    stage().addChild(window);
    frames(framesToRun);
    return *window;
  }
  // The stage position of a point given in the body's units.
  rt::Point OnBody(double x, double y) const { return window->spWindow->localToGlobal({x, y}); }
  // Gives the stage position of the middle of an icon slot, counted from 0. While the strip is
  // inside the body, the body's scale applies by itself; once the strip is one picture it hangs on
  // the unscaled window, so the offsets are multiplied here: at scale 1.2 the 56 becomes 67.2.
  rt::Point StripCentre(int slot) const {
    auto holder = window->spGameList;
    const double unit = window->StripInPixels() ? window->windowScale : 1;
    return holder->localToGlobal({(slot * OMoreGames::kIconPitch + 56) * unit, 56 * unit});
  }
  // Distances are stage pixels, not body units. The move is made in two steps so that the window
  // sees a movement under way before the final position; with dx 0 this is a plain tap.
  void Drag(rt::Point from, double dx) {
    platform->pointerDown(from.x, from.y);
    platform->pointerMove(from.x + dx / 2, from.y);
    platform->pointerMove(from.x + dx, from.y);
    platform->pointerUp(from.x + dx, from.y);
  }
  // Keeps only the link reports, so other analytics events do not disturb the exact comparisons.
  std::vector<std::string> Clicks() const {
    std::vector<std::string> out;
    for (const auto& c : client->Lines())
      if (c.rfind("click_moregames", 0) == 0) out.push_back(c);
    return out;
  }

  // A test that builds its window by hand stores it here too, so that the destructor frees it.
  std::shared_ptr<OMoreGames> window;
};

// The expected values fit a frame of 800 x 600, or 600 x 800 in portrait. For 1280 x 720 the scale
// is the smaller of 1.6 and 1.2, and the body is centred at (1280 - 960) / 2 = 160. A square stage
// counts as portrait.
struct LayoutCase {
  int width, height;
  const char* ratio;
  double scale, bodyX, bodyY;
};

class MoreGamesLayout : public testing::WithParamInterface<LayoutCase>, public MoreGames {
 protected:
  // The stage size is fixed at construction, so the parameter is read here; the test framework
  // sets it before it creates the fixture.
  MoreGamesLayout() : MoreGames(GetParam().width, GetParam().height) {}
};

TEST_P(MoreGamesLayout, FitsItsOwnFrameCentredOnTheStage) {
  const LayoutCase& c = GetParam();
  WriteGames(NineGames());
  Start(1);
  OMoreGames& w = Open();
  EXPECT_EQ(w.aspectRatio, c.ratio);
  EXPECT_DOUBLE_EQ(w.windowScale, c.scale);
  EXPECT_DOUBLE_EQ(w.spWindow->x(), c.bodyX);
  EXPECT_DOUBLE_EQ(w.spWindow->y(), c.bodyY);
  EXPECT_DOUBLE_EQ(w.spWindow->scaleX(), c.scale);
  // Background covers the stage; the close button sits in its top-right corner.
  rt::Rectangle bg = w.spBg->getBounds(&stage());
  EXPECT_NEAR(bg.x, 0, 1e-6);
  EXPECT_NEAR(bg.width, c.width, 1e-6);
  EXPECT_NEAR(bg.height, c.height, 1e-6);
  EXPECT_NEAR(w.iCancel->x() + w.iCancel->width(), c.width, 1e-6);
  EXPECT_EQ(w.iCancel->y(), 0);
  EXPECT_EQ(w.iCancel->scaleX(), c.scale);
  // The border's right pieces are on the right edge.
  auto border = std::dynamic_pointer_cast<rt::Sprite>(w.spBg->getChildByName("border"));
  ASSERT_TRUE(border);
  // Bounds taken relative to the stage include every scale and offset on the way up, so a nested
  // border piece can be compared with the stage width.
  rt::Rectangle right = border->getChildByName("right_center")->getBounds(&stage());
  EXPECT_NEAR(right.x + right.width, c.width, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Stages, MoreGamesLayout,
                         testing::Values(LayoutCase{1280, 720, "landscape", 1.2, 160, 0},
                                         LayoutCase{720, 1280, "portrait", 1.2, 0, 160},
                                         LayoutCase{800, 800, "portrait", 1.0, 100, 0},
                                         LayoutCase{800, 600, "landscape", 1.0, 0, 0}));

TEST_F(MoreGames, BodyShowsWithTheIconsAndTheStripBecomesOnePicture) {
  WriteGames(NineGames());
  Start(1);
  window = std::static_pointer_cast<OMoreGames>(OMoreGames::Make("Gnawbright"));
  stage().addChild(window);
  // Checked before any frame runs: the background is there at once, while the body waits for the
  // icons.
  EXPECT_FALSE(window->spWindow->visible());
  EXPECT_TRUE(window->spBg->visible());
  frame();
  EXPECT_TRUE(window->spWindow->visible());
  // Nine entries less the featured one leave eight icons, which fill two pages of four.
  EXPECT_EQ(window->iconsLoaded, 8u);
  EXPECT_EQ(window->games.size(), 8u);
  EXPECT_EQ(window->numberOfPages, 2);
  ASSERT_TRUE(window->iBmData);
  EXPECT_TRUE(window->StripInPixels());
  EXPECT_EQ(window->iImageContainer->numChildren(), 1);
  EXPECT_EQ(window->spGameList->parent(), window.get());
  // Still where it stood in the body.
  rt::Point expected = {134 * 1.2 + 160, 400 * 1.2};
  // The strip changed its parent but must not jump: 134 x 1.2 + 160 = 320.8 and 400 x 1.2 = 480
  // are its old body position in stage pixels.
  EXPECT_NEAR(window->spGameList->x(), expected.x, 1e-6);
  EXPECT_NEAR(window->spGameList->y(), expected.y, 1e-6);
  EXPECT_EQ(window->spPages->numChildren(), 2);
  EXPECT_TRUE(window->spPages->visible());
  for (const auto& g : window->games)
    EXPECT_NE(g.record()->get("id").toInt(), window->screenGame.record()->get("id").toInt());
}

struct StripCase {
  int entries;
  size_t strip;
  int pages;
  bool featuredStays;
};

class MoreGamesStrip : public testing::WithParamInterface<StripCase>, public MoreGames {};

// With nine entries the featured one is removed and 8 remain; with five, 4 remain on one page.
// Four entries are not more than four, so the featured one is shown in the strip as well.
TEST_P(MoreGamesStrip, FeaturedEntryLeavesOnlyAStripOfMoreThanFour) {
  const StripCase& c = GetParam();
  auto games = NineGames();
  games.resize(c.entries);
  WriteGames(games);
  Start(1);
  OMoreGames& w = Open();
  ASSERT_TRUE(w.screenGame.isRecord());
  EXPECT_EQ(w.games.size(), c.strip);
  EXPECT_EQ(w.numberOfPages, c.pages);
  EXPECT_EQ(w.spPages->visible(), c.pages >= 2);
  bool stays = false;
  // The two are compared by id, since the strip and the featured choice are drawn separately.
  for (const auto& g : w.games) stays |= g.record()->get("id").toInt() == w.screenGame.record()->get("id").toInt();
  EXPECT_EQ(stays, c.featuredStays);
}

INSTANTIATE_TEST_SUITE_P(Counts, MoreGamesStrip,
                         testing::Values(StripCase{9, 8, 2, false}, StripCase{5, 4, 1, false},
                                         StripCase{4, 4, 1, true}));

TEST_F(MoreGames, EntryWithoutIconIsLeftOutAndTheOthersKeepTheirOrder) {
  // Entry 2 is the only one with a screen, so it is featured, but having no icon it gets no place
  // in the strip.
  WriteGames({{1, 101, 10, "11", ""}, {2, 102, 10, "", "22"}, {3, 103, 10, "31", ""}});
  random = 0;  // the order is the list's order
  Start(999);
  OMoreGames& w = Open();
  ASSERT_EQ(w.games.size(), 2u);
  EXPECT_EQ(w.games[0].record()->get("id").toInt(), 1);
  EXPECT_EQ(w.games[1].record()->get("id").toInt(), 3);
}

TEST_F(MoreGames, WithoutAListTheBodyShowsAtOnce) {
  // No list was started and no frame runs, so there are no icons to wait for and the body has to
  // be visible straight away.
  OMoreGames& w = Open(0);
  EXPECT_TRUE(w.spWindow->visible());
  EXPECT_TRUE(w.games.empty());
  EXPECT_TRUE(w.screenGame.isNull());
  EXPECT_EQ(w.spPages->numChildren(), 0);
}

TEST_F(MoreGames, FailingIconLeavesTheStripInTheBodyButShowsIt) {
  // No picture file named 99 exists in the test's folder. The failed icon must not keep the body
  // hidden, but the strip is not turned into one picture.
  WriteGames({{1, 101, 10, "11"}, {2, 102, 10, "99"}});
  OTrace::Capture trace;
  Start(999);
  OMoreGames& w = Open();
  EXPECT_TRUE(trace.contains("[OWMoreGames] ERROR: Ошибка загрузки иконки: ad/5/99.jpg"));
  EXPECT_TRUE(w.spWindow->visible());
  EXPECT_FALSE(w.StripInPixels());
  EXPECT_FALSE(w.iBmData);
}

TEST_F(MoreGames, PlayLabelComesFromTheTextsAndFitsTheButton) {
  // Adding the id again replaces the fixture's short text, and the long one forces the label to
  // shrink.
  SStrings::AddStrings(
      rt::XmlDocument::parse("<r><text id=\"strPlay\">Play this wonderful game right now</text></r>").root());
  OMoreGames& w = Open();
  auto label = std::dynamic_pointer_cast<rt::TextField>(w.iPlay->getChildByName("tfPlay"));
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "Play this wonderful game right now");
  EXPECT_GE(label->size(), 14);
  EXPECT_LT(label->size(), 30);
  EXPECT_EQ(w.iPlay->currentFrame(), 1);
}

// A page turn slides the strip over 0.7 s with a quadratic ease-out.
TEST_F(MoreGames, DragLeftTurnsThePageWithASlide) {
  WriteGames(NineGames());
  Start(1);
  OMoreGames& w = Open();
  const double from = w.iImageContainer->x();
  // A page is 532 body units wide: -532 x 1.2 = -638.4, cut toward zero to -638, so the strip
  // rests on a whole pixel.
  const double target = std::trunc(-532 * 1.2);
  Drag(StripCentre(1), -100);
  EXPECT_EQ(w.iCurrentPage, 1u);
  const double start = w.iImageContainer->x();  // where the drag left it
  EXPECT_NEAR(start, from - 100, 1e-6);
  frame(350);
  // Half of the 0.7 s has passed, where a quadratic ease-out has covered three quarters of the
  // way: from -100 to -638 that is about -503.5.
  EXPECT_NEAR(w.iImageContainer->x(), rt::easing::Regular::easeOut(0.35, start, target - start, 0.7), 1.0);
  frame(350);
  EXPECT_EQ(w.iImageContainer->x(), target);
  // A further frame shows that nothing moves the strip once the slide has ended.
  frame(100);
  EXPECT_EQ(w.iImageContainer->x(), target);
  EXPECT_TRUE(Clicks().empty());
  EXPECT_TRUE(desktop->openedLinks.empty());
}

TEST_F(MoreGames, PullingPastEitherEndSlidesBackToTheSamePage) {
  WriteGames(NineGames());
  Start(1);
  OMoreGames& w = Open();
  Drag(StripCentre(0), 120);  // right on the first page
  EXPECT_EQ(w.iCurrentPage, 0u);
  // One frame of 800 ms is longer than the whole 0.7 s slide, so the strip is already at rest
  // afterwards.
  frame(800);
  EXPECT_EQ(w.iImageContainer->x(), 0);
  w.ShowPage(1, false);
  Drag(StripCentre(4), -120);  // left on the last page
  EXPECT_EQ(w.iCurrentPage, 1u);
  frame(800);
  EXPECT_EQ(w.iImageContainer->x(), std::trunc(-532 * 1.2));
}

TEST_F(MoreGames, StripIsPulledRightByAtMostHalfTheMask) {
  WriteGames(NineGames());
  Start(1);
  OMoreGames& w = Open();
  rt::Point p = StripCentre(0);
  platform->pointerDown(p.x, p.y);
  platform->pointerMove(p.x + 900, p.y);
  // Half the 532 wide mask is 266 units, or 319.2 pixels at scale 1.2, however far the pointer
  // goes. This is read before the release, which would start the slide back.
  EXPECT_NEAR(w.iImageContainer->x(), 266 * 1.2, 1e-6);
  platform->pointerUp(p.x + 900, p.y);
}

// A travel of up to 40 pixels either way still counts as a tap; 41 is a drag.
struct TapCase {
  double dx;
  bool tap;
};

class MoreGamesTap : public testing::WithParamInterface<TapCase>, public MoreGames {};

TEST_P(MoreGamesTap, ShortDragOnAnIconOpensItsLinkAndReportsItsPlace) {
  WriteGames(NineGames());
  Start(1);
  OMoreGames& w = Open();
  // Slot 2 is the third icon: slots count from 0, but the reported position counts from 1, and 0
  // stands for the featured picture.
  Drag(StripCentre(2), GetParam().dx);
  const rt::Value& third = w.games[2];
  if (GetParam().tap) {
    ASSERT_EQ(desktop->openedLinks.size(), 1u);
    EXPECT_EQ(desktop->openedLinks[0], third.record()->get("url").toString());
    EXPECT_EQ(Clicks(),
              std::vector<std::string>{"click_moregames{id=" + std::to_string(third.record()->get("gameId").toInt()) +
                                       ",position=3}"});
  } else {
    EXPECT_TRUE(desktop->openedLinks.empty());
    EXPECT_TRUE(Clicks().empty());
  }
  // Holds in the 41 pixel case too, since that drag pulls right on the first page.
  EXPECT_EQ(w.iCurrentPage, 0u);
}

INSTANTIATE_TEST_SUITE_P(Travel, MoreGamesTap,
                         testing::Values(TapCase{0, true}, TapCase{-40, true}, TapCase{40, true}, TapCase{41, false}));

TEST_F(MoreGames, TapOnAnEmptySlotOpensNothing) {
  auto games = NineGames();
  // Three entries are too few for the featured one to leave the strip, so slots 0 to 2 are filled
  // and slot 3 is the first empty one.
  games.resize(3);
  WriteGames(games);
  Start(1);
  Open();
  Drag(StripCentre(3), 0);
  EXPECT_TRUE(desktop->openedLinks.empty());
  EXPECT_TRUE(Clicks().empty());
}

TEST_F(MoreGames, TapOnTheFeaturedPictureOpensItsLink) {
  WriteGames(NineGames());
  Start(1);
  OMoreGames& w = Open();
  // Body point (504, 228) lies on the featured picture; at scale 1.2 with the body at x 160 this
  // is stage point (764.8, 273.6).
  rt::Point p = OnBody(248 + 256, 100 + 128);
  platform->click(p.x, p.y);
  ASSERT_EQ(desktop->openedLinks.size(), 1u);
  EXPECT_EQ(desktop->openedLinks[0], w.screenGame.record()->get("url").toString());
  EXPECT_EQ(Clicks(),
            std::vector<std::string>{
                "click_moregames{id=" + std::to_string(w.screenGame.record()->get("gameId").toInt()) + ",position=0}"});
  // A movement of 40 pixels is no tap there.
  platform->pointerDown(p.x, p.y);
  // The limit is tighter here than on the strip, where 40 pixels still make a tap. The count stays
  // at the one link opened before.
  platform->pointerUp(p.x + 40, p.y);
  EXPECT_EQ(desktop->openedLinks.size(), 1u);
}

TEST_F(MoreGames, LinkThatIsNoWebLinkIsNotOpened) {
  // The entry has a screen and is featured, so the tap does reach the link; its file scheme is
  // what gets it refused, and the window stays open.
  WriteList(
      "<l><games><game><id>1</id><game-id>5</game-id><weight>1</weight><url>file:///etc/passwd</url>"
      "<images><image type=\"screen\">12</image></images></game></games></l>");
  Start(999);
  OTrace::Capture trace;
  OMoreGames& w = Open();
  rt::Point p = OnBody(248 + 256, 100 + 128);
  platform->click(p.x, p.y);
  EXPECT_TRUE(desktop->openedLinks.empty());
  EXPECT_TRUE(trace.contains("link not opened"));
  EXPECT_TRUE(w.prVisible());
}

struct HideCase {
  const char* how;
};

class MoreGamesHide : public testing::WithParamInterface<HideCase>, public MoreGames {};

TEST_P(MoreGamesHide, HidesTheWindowAtOnce) {
  WriteGames(NineGames());
  Start(1);
  // The text is compared as a std::string because comparing two character pointers would compare
  // addresses. "back early" runs no frame, so the key is pressed while the pictures are still on
  // their way.
  OMoreGames& w = Open(GetParam().how == std::string("back early") ? 0 : 1);
  const std::string how = GetParam().how;
  if (how == "close") {
    rt::Point p = w.iCancel->localToGlobal({40, 40});
    platform->click(p.x, p.y);
  } else if (how == "play") {
    // The press only switches the button to its second frame; the window hides on the release.
    rt::Point p = OnBody(40 + 110, 260 + 38);
    platform->pointerDown(p.x, p.y);
    EXPECT_EQ(w.iPlay->currentFrame(), 2);
    EXPECT_TRUE(w.prVisible());
    platform->pointerUp(p.x, p.y);
  } else if (how == "escape") {
    platform->keyDown(rt::Keyboard::ESCAPE);
  } else {
    platform->keyDown(rt::Keyboard::BACK);
  }
  // No frame runs between the input and this check, so hiding cannot wait for the next one.
  EXPECT_FALSE(w.prVisible());
  EXPECT_FALSE(w.visible());
  EXPECT_TRUE(desktop->openedLinks.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, MoreGamesHide,
                         testing::Values(HideCase{"close"}, HideCase{"play"}, HideCase{"back"}, HideCase{"back early"},
                                         HideCase{"escape"}));

TEST_F(MoreGames, FreeLetsGoOfTheStageAndThePictures) {
  WriteGames(NineGames());
  Start(1);
  OMoreGames& w = Open(0);  // pictures still on their way
  // Freeing has to stop the picture loads and remove the key listener, or both would later reach a
  // window without contents.
  w.Free();
  EXPECT_EQ(w.numChildren(), 0);
  EXPECT_FALSE(stage().hasEventListener(rt::KeyboardEvent::KEY_DOWN));
  frames(2);  // the loads were stopped: nothing arrives
  EXPECT_EQ(w.iconsLoaded, 0u);
  platform->keyDown(rt::Keyboard::BACK);
  // With the listener gone, the back key no longer hides the window, so the flag keeps its value.
  EXPECT_TRUE(w.prVisible());
}

TEST_F(MoreGames, FreeThenInitBuildsAFreshWindow) {
  WriteGames(NineGames());
  Start(1);
  OMoreGames& w = Open();
  w.ShowPage(1, false);
  w.Free();
  w.Init();
  frame();
  EXPECT_EQ(w.iCurrentPage, 0u);
  // Eight rather than sixteen: the counter starts again with the new contents, as does the page,
  // which had been turned to 1.
  EXPECT_EQ(w.iconsLoaded, 8u);
  EXPECT_TRUE(w.spWindow->visible());
}

TEST_F(MoreGames, SupportSystemOpensItOverTheLockedApplicationAndFreesItAfterClose) {
  WriteGames(NineGames());
  auto app = OApplication::CreateOnStage<OApplication>(stage(), "test");
  // The list is started through this hook instead of the fixture's Start, so it is set before the
  // configuration calls.
  OSupportSystem::adListStart = &OAdController::init;
  OSupportSystem::setAdConfiguration(&OMoreGames::Make, 1, "Gnawbright", 5, "https://localhost/");
  OSupportSystem::setMainConfiguration(app.get(), nullptr);
  frame();  // the list arrives
  OSupportSystem::showMoreGames();
  // This reference keeps the window alive after the support system lets go of it, so its state can
  // still be examined.
  auto held = std::dynamic_pointer_cast<OMoreGames>(OSupportSystem::moreGamesWindow());
  ASSERT_TRUE(held);
  EXPECT_EQ(held->parent(), &stage());
  // The window has to be the last child of the stage, so that it is drawn above the application.
  EXPECT_EQ(stage().getChildIndex(held.get()), stage().numChildren() - 1);
  EXPECT_FALSE(app->prActive());
  frame();
  EXPECT_EQ(held->games.size(), 8u);
  rt::Point p = held->iCancel->localToGlobal({40, 40});
  platform->click(p.x, p.y);
  EXPECT_FALSE(held->prVisible());
  // Closing only hides the window; the support system frees it and unlocks the application in the
  // following frame.
  frame();
  EXPECT_FALSE(OSupportSystem::moreGamesWindow());
  EXPECT_EQ(held->parent(), nullptr);
  EXPECT_EQ(held->numChildren(), 0);
  EXPECT_TRUE(app->prActive());
  // The support system's state is static, so a fresh instance and an empty hook keep this
  // configuration out of later tests.
  OSupportSystem::init(std::make_shared<OSupportSystem>());
  OSupportSystem::adListStart = nullptr;
  app->Free();
}

// The open window as the player sees it; GNAW_SCREENSHOT_DIR keeps the frames.
class MoreGamesPicture : public testing::WithParamInterface<LayoutCase>, public MoreGames {
 protected:
  MoreGamesPicture() : MoreGames(GetParam().width, GetParam().height) {}
};

TEST_P(MoreGamesPicture, RendersTheOpenWindow) {
  // Pictures and list come from the shipped content here, so the root is changed before Start
  // begins the load.
  rt::AssetFiles::instance().root(GNAW_SOURCE_DIR "/content");
  random = 0.1;
  Start(1);
  OMoreGames& w = Open(2);
  platform->runFrame();
  // Frames are written only when the variable is set; the ratio in the file name keeps the two
  // stages from overwriting each other.
  if (const char* dir = std::getenv("GNAW_SCREENSHOT_DIR"))
    platform->saveFrame(std::string(dir) + "/moregames-" + w.aspectRatio + ".png");
  ASSERT_TRUE(w.spWindow->visible());
  // The shipped list has three entries, few enough for the featured one to stay in the strip.
  EXPECT_EQ(w.games.size(), 3u);
  EXPECT_TRUE(w.screenGame.isRecord());
}

INSTANTIATE_TEST_SUITE_P(Stages, MoreGamesPicture,
                         testing::Values(LayoutCase{1280, 720, "landscape", 1.2, 160, 0},
                                         LayoutCase{720, 1280, "portrait", 1.2, 0, 160}));

}  // namespace
