// Art that does not load: a picture the game cannot do without ends the
// start-up as a broken content file does (a message box naming the file,
// status 1, no screen built on missing art); the pictures it can go on
// without leave it playable. Each case breaks a copy of the shipped content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "../runtime/io/TempStorage.h"
#include "../support/ShippedGame.h"
#include "app/Preloader.h"
#include "app/UI.h"
#include "engine/ad/OSupportSystem.h"
#include "game/windows/OWMenu.h"
#include "gnaw/SourcePaths.h"
#include "runtime/platform/headless/HeadlessDesktopServices.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so text that is read and written back restores the same
// file. A file that cannot be opened reads as an empty string.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The temporary stream closes at the end of the statement, so the text is
// on disk before the game looks for it.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The svg element's first size attribute given another value.
std::string Resized(std::string svg, const std::string& size) {
  // The value starts 7 characters on, past width=" itself. With the match at 5 and the value 85,
  // the value starts at 12, the closing quote is at 14, and the 2 characters between are replaced.
  // The text must hold such an attribute.
  const size_t at = svg.find("width=\"");
  const size_t end = svg.find('"', at + 7);
  return svg.replace(at + 7, end - at - 7, size);
}

// Gives each test its own copy of the content to break, so the source tree stays untouched and no
// damage carries over to another test. The game's saved data goes to a second temporary directory.
class BrokenArtShippedTest : public ::testing::Test {
 protected:
  BrokenArtShippedTest() {
    fs::copy(fs::path(GNAW_SOURCE_DIR) / "content", content.dir() / "content", fs::copy_options::recursive);
  }
  fs::path Art(const std::string& library, const std::string& symbol) const {
    return content.dir() / "content" / "library" / library / (symbol + ".svg");
  }
  // Each call makes a new game on the broken copy, so the art has to be broken before the game is
  // started.
  std::unique_ptr<ShippedGame> Game() {
    return std::make_unique<ShippedGame>(ShippedGame::Options{
        .width = 800, .height = 600, .storage = storage.dir(), .content = content.dir() / "content"});
  }

  TempStorage content;
  TempStorage storage;
};

TEST_F(BrokenArtShippedTest, ARequiredPictureThatFailsEndsTheStartWithTheBoxAndAFailure) {
  const std::string panel = "OWLanguage_BG";  // the small dialogs' panel
  struct Case {
    const char* name;
    std::function<void(const fs::path& file)> breakIt;
    // Null when the whole library is gone: then the message may name whichever of its pictures
    // failed first, and only the folder is checked.
    const char* shown;  // the picture the message names
  };
  const std::vector<Case> cases = {
      {"the library missing", [](const fs::path& f) { fs::remove_all(f.parent_path()); }, nullptr},
      {"truncated", [](const fs::path& f) { Write(f, Read(f).substr(0, 120)); }, "OWLanguage_BG"},
      {"emptied", [](const fs::path& f) { Write(f, ""); }, "OWLanguage_BG"},
      {"a second size attribute",
       [](const fs::path& f) {
         std::string svg = Read(f);
         // The extra attribute goes in front of the first one, so the element carries width twice,
         // which XML does not allow.
         Write(f, svg.insert(svg.find("width="), "width=\"10\" "));
       },
       "OWLanguage_BG"},
      {"a size beyond the limit", [](const fs::path& f) { Write(f, Resized(Read(f), "100000")); }, "OWLanguage_BG"},
  };
  // Read before any case runs, while the file is still whole; every later case starts from this
  // text.
  const std::string kept = Read(Art("game", panel));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first case deletes the whole folder, so it is copied back from the source before the
    // panel can be written again.
    if (!fs::exists(Art("game", panel).parent_path())) {
      fs::copy(fs::path(GNAW_SOURCE_DIR) / "content" / "library" / "game", Art("game", panel).parent_path());
    }
    Write(Art("game", panel), kept);
    c.breakIt(Art("game", panel));
    auto game = Game();
    testing::internal::CaptureStderr();
    game->Create();
    // The step limit makes a start that never asks to exit fail the test instead of hanging it.
    const bool ended = game->StepUntil([&] { return game->desktop().exitRequests > 0; }, 600);
    testing::internal::GetCapturedStderr();
    // Asserted only after the capture of stderr has ended, so a failure here does not leave the
    // capture running.
    ASSERT_TRUE(ended);
    EXPECT_EQ(game->desktop().exitStatus(), Preloader::kCannotStartStatus);
    // Exactly one box, and an ASSERT because the next lines index into the list.
    ASSERT_EQ(game->desktop().messageBoxes.size(), 1u);
    EXPECT_NE(game->desktop().messageBoxes[0].title.find("cannot start"), std::string::npos);
    const std::string& said = game->desktop().messageBoxes[0].message;
    EXPECT_NE(said.find(c.shown ? std::string("library/game/") + c.shown + ".svg" : "library/game/"), std::string::npos)
        << said;
    // No screen was built on the missing art, and none is built later.
    game->Step(30);
    EXPECT_EQ(game->CurrentId(), -1);
  }
}

TEST_F(BrokenArtShippedTest, WithoutTheArtItCanDoWithoutTheGamePlaysOn) {
  // The splash logos and the cross-promotion pictures.
  for (const auto& [library, symbol] : std::vector<std::pair<std::string, std::string>>{{"logo", "LWHITE"},
                                                                                        {"logo", "LCOLOR"},
                                                                                        {"moregames", "bg"},
                                                                                        {"moregames", "window"},
                                                                                        {"moregames", "btnClose"}})
    Write(Art(library, symbol), "<svg");
  auto game = Game();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(game->Start());
  ASSERT_TRUE(game->SkipStory());
  ASSERT_TRUE(game->Tap(*game->Window<OWMenu>()->iMoreGames));
  game->Step(3);
  // Noted while the window is still open, since the Escape that follows is meant to close it.
  const bool promoted = OSupportSystem::moreGamesWindow() != nullptr;
  game->Escape();
  game->Step(3);
  const bool back = game->WaitForWindow(UI::miMenu, 30);
  // The first Escape leaves the promotion for the menu; this one, pressed on the menu, must bring
  // up the question about leaving, which shows that input still works.
  game->Escape();
  const bool asked = game->WaitForWindow(UI::miExitConfirm);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(promoted);
  EXPECT_TRUE(back);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(game->desktop().messageBoxes.empty());
  EXPECT_EQ(game->desktop().exitStatus(), 0);
}

}  // namespace
