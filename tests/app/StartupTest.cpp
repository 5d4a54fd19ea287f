// The shipped start-up, through the real root with its real window factory
// and the game's own content, on a headless stage.
#include <gtest/gtest.h>

#include "app/Preloader.h"
#include "engine/core/OGlobal.h"
#include "game/GameHost.h"
#include "game/util/ClipCache.h"
#include "game/objects/CatGame.h"
#include "game/windows/OWComics.h"
#include "runtime/assets/Library.h"
#include "support/ShippedGame.h"
#include "../runtime/io/TempStorage.h"

namespace {

// The cat's shared clips are drawn during the start-up, under the splash,
// before the story opens, each with every frame of its art.
TEST(StartupTest, TheCatsClipsAreReadyWhenTheStoryOpens) {
  TempStorage storage;
  ShippedGame game({.width = 1024, .height = 768, .language = "de-DE", .storage = storage.dir()});
  game.Create();
  Coilrun& root = game.root();
  int frames = 0;
  for (; frames < 1200 && !root.iWindow; ++frames) {
    if (Coilrun::isStartGame) {
      EXPECT_TRUE(root.iPreloader->visible()) << frames;
    }
    game.Frame(17);
  }
  ASSERT_TRUE(std::dynamic_pointer_cast<OWComics>(root.iWindow));
  EXPECT_FALSE(root.iPreloader->visible());
  const struct {
    const std::shared_ptr<SMovieBitmap>& clip;
    const char* art;
  } clips[] = {{CatGame::catAngry, "CatAngry"},
               {CatGame::catCrying, "CatCrying"},
               {CatGame::catWatch, "CatWatch"},
               {CatGame::catEat, "CatEat"},
               {CatGame::catJouful, "CatJoyful"}};
  for (const auto& c : clips) {
    ASSERT_TRUE(c.clip) << c.art;
    auto art = rt::Library::instance().symbol("game", c.art);
    ASSERT_TRUE(art) << c.art;
    EXPECT_EQ(c.clip->totalFrames(), static_cast<int>(art->frames().size())) << c.art;
    EXPECT_FALSE(c.clip->played) << c.art;  // paused at frame 0 until a cat shows it
  }
}

// What needs nothing of the content is drawn while the logo shows, so that
// little is left to draw once the content is in: when the splash hands over
// to the content loader, the cat's clips and the main menu's are ready.
TEST(StartupTest, TheCatsAndTheMenusClipsAreDrawnWhileTheLogoShows) {
  TempStorage storage;
  ShippedGame game({.width = 1280, .height = 720, .language = "en", .storage = storage.dir()});
  game.Create();
  Coilrun& root = game.root();
  ASSERT_TRUE(game.StepUntil([&] { return root.iPreloader->Loading(); }, 600));
  EXPECT_FALSE(Coilrun::isStartGame);
  for (const auto* clip :
       {&CatGame::catAngry, &CatGame::catCrying, &CatGame::catWatch, &CatGame::catEat, &CatGame::catJouful})
    EXPECT_TRUE(*clip);
  const double s = OGlobal::Scale();
  const struct {
    const char* member;
    double scale;
  } menu[] = {{"CatCatch", 0.7}, {"CatNya", 0.7}, {"MouseBored", 0.6}, {"DragMouse", 0.6}};
  for (const auto& c : menu) EXPECT_TRUE(ClipCache::Ready(c.member, c.scale * s, -1)) << c.member;
}

// The story's first page and its title are drawn under the splash, and the
// story shows those very pictures when it opens, rather than drawing its own.
TEST(StartupTest, TheStoryOpensOnTheFirstPageAndTitleDrawnAhead) {
  TempStorage storage;
  ShippedGame game({.width = 1280, .height = 720, .language = "ru", .storage = storage.dir()});
  ASSERT_TRUE(game.Start());
  auto* story = game.Window<OWComics>();
  ASSERT_TRUE(story);
  const ComicsOpening& prepared = game.root().Host()->Notes().comicsOpening;
  ASSERT_TRUE(prepared.firstPage);
  ASSERT_TRUE(prepared.title);
  ASSERT_FALSE(story->frames.empty());
  EXPECT_EQ(story->frames[0]->bitmapData(), prepared.firstPage);
  auto* title = dynamic_cast<rt::Bitmap*>(story->nameGame.get());
  ASSERT_TRUE(title);
  EXPECT_EQ(title->bitmapData(), prepared.title);
  // Its size is the page's on this screen.
  EXPECT_EQ(prepared.firstPage->width(), story->pageWidth);
  EXPECT_EQ(prepared.firstPage->height(), story->pageHeight);
}

}  // namespace
