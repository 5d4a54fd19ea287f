// The shipped start-up, through the real root with its real window factory
// and the game's own content, on a headless stage.
#include <gtest/gtest.h>

#include "app/Preloader.h"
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

}  // namespace
