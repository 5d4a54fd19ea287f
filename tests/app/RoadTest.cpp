// The road a player takes through the shipped game, walked through the real
// root at each screen shape the game supports: every step acts only with
// pointer presses, drags and keys at points taken from what is shown, and
// after every step each shown control lies wholly on the stage.
//
// GNAW_ROAD_SHOTS=DIR keeps a picture of the stage after each step in DIR.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/GL.h"
#include "app/SaveDump.h"
#include "app/OCGame.h"
#include "app/UI.h"
#include "engine/interface/elements/OListBox.h"
#include "engine/interface/elements/SCheckBoxBitmap.h"
#include "engine/utils/OSound.h"
#include "game/board/Assets.h"
#include "game/util/SConfig.h"
#include "game/windows/OWBuySolution.h"
#include "game/windows/OWCredits.h"
#include "game/windows/OWExitConfirm.h"
#include "game/windows/OWInGameMenu.h"
#include "game/windows/OWLanguage.h"
#include "game/windows/OWOptions.h"
#include "game/objects/LevelGraph.h"
#include "runtime/display/TextField.h"
#include "engine/interface/OButton.h"
#include "game/board/Cell.h"
#include "game/util/PacksManagerCustom.h"
#include "game/util/Scroller.h"
#include "game/windows/OWComics.h"
#include "game/windows/OWGame.h"
#include "game/windows/OWMenu.h"
#include "game/windows/OWResults.h"
#include "game/windows/OWSelectLevel.h"
#include "game/windows/OWSelectPack.h"
#include "runtime/display/Stage.h"
#include "runtime/io/AssetFiles.h"
#include "runtime/io/Xml.h"
#include "runtime/render/Compositor.h"
#include "runtime/platform/headless/HeadlessDesktopServices.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "../runtime/io/TempStorage.h"
#include "../support/ShippedGame.h"

namespace {

struct Size {
  int width, height;
};
// Names a case after its screen, such as 1280x720, which also appears in the test's full name.
std::string SizeName(const ::testing::TestParamInfo<Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class Road : public ::testing::TestWithParam<Size> {
 protected:
  // One stretch of the road. Walk uses what as the trace text and as the end of the picture's file
  // name.
  struct Step {
    std::string what;
    std::function<void()> run;
  };

  void Open() {
    // The storage folder belongs to the test, so opening a second game reads what the first one
    // saved. The old game must be reset before that, because the new one is built before the
    // assignment would drop the old.
    game = std::make_unique<ShippedGame>(ShippedGame::Options{
        .width = GetParam().width, .height = GetParam().height, .language = "en", .storage = storage.dir()});
  }

  // Runs the steps in order; stops at the first that fails.
  void Walk(const std::vector<Step>& steps) {
    for (const auto& step : steps) {
      SCOPED_TRACE(step.what);
      step.run();
      // A fatal assertion inside a step leaves only that step's function, so the road has to be
      // stopped here; later steps would act on a screen that never came.
      if (HasFatalFailure() || IsSkipped()) return;
      ExpectControlsOnStage();
      Shot(step.what);
    }
  }

  void Shot(const std::string& what) {
    const char* dir = std::getenv("GNAW_ROAD_SHOTS");
    if (!dir) return;
    const std::string road = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    char number[12];  // room for any int
    // The counter runs through the whole test, so the files sort in the order of the road,
    // including the pictures that steps take themselves.
    std::snprintf(number, sizeof number, "%02d", ++shots);
    // A parameterized test's name has its case after a slash; only the part before it is kept, as
    // the size is written out separately. The first picture of the hex road at 800 by 600 is
    // TheFirstHexLevelSolved-800x600-01-story.png.
    std::string name = road.substr(0, road.find('/')) + "-" + std::to_string(GetParam().width) + "x" +
                       std::to_string(GetParam().height) + "-" + number + "-" + what;
    // Spaces, commas and apostrophes from the step's text become underscores, which also keeps a
    // slash from making a folder.
    for (char& c : name)
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') c = '_';
    std::filesystem::create_directories(dir);
    game->platform().saveFrame((std::filesystem::path(dir) / (name + ".png")).string());
  }

  // Every shown control of the current screens lies wholly on the stage.
  void ExpectControlsOnStage() {
    for (OButton* b : game->Buttons()) {
      const rt::Rectangle r = game->Bounds(*b);
      // A control without any area has nothing that could leave the stage.
      if (r.isEmpty()) continue;
      // Half a pixel is allowed for rounding. The check is not fatal, so one pass reports each
      // control that sticks out.
      EXPECT_TRUE(r.x >= -0.5 && r.y >= -0.5 && r.right() <= game->width() + 0.5 && r.bottom() <= game->height() + 0.5)
          << "a control of window " << game->CurrentId() << " reaches off the stage: (" << r.x << ", " << r.y << ") "
          << r.width << " x " << r.height;
    }
  }

  // Tells three failures apart: the object does not exist, it is not shown, or something else
  // takes every press on it. A failure returns from this helper only, so a caller that must not go
  // on has to ask HasFatalFailure.
  void Tap(const rt::DisplayObject* o, const char* what) {
    ASSERT_NE(o, nullptr) << what << " is not there";
    ASSERT_TRUE(game->Shown(*o)) << what << " is not shown";
    ASSERT_TRUE(game->Tap(*o)) << "no point of " << what << " takes a press";
  }
  void TapNamed(const std::string& name) { Tap(game->FindNamed(name), name.c_str()); }

  // Each of these builds a step without running it. The step's function runs later from Walk, so
  // it may keep the test object but no reference to a local or a parameter of its builder.
  Step Begin();
  Step PlayPackOne();
  Step OpenLevelOne();
  Step SolveAndFinish(int levelIndex, const char* what);
  Step InGameMenu();
  Step SkipLevel();
  Step WatchSolution();
  Step LevelSelection();
  Step BackToTheMenu();
  Step Options();
  Step Languages();
  Step Credits();
  Step ExitConfirmation();
  Step SecondStart();
  Step LevelOneStarsShown();
  // From the start through a solved level, the in-game menu and the
  // selection to the options and the languages.
  std::vector<Step> ToTheLanguages();
  void OpenOptions();
  void ExpectBadge(int level, const std::string& badge);
  rt::DisplayObject* MovesShown();
  std::string MovesText();
  std::string SaveText();

  // Declared before the game and therefore destroyed after it: the game saves when it goes away
  // and still needs the folder then.
  TempStorage storage;
  std::unique_ptr<ShippedGame> game;
  int shots = 0;
};

// The steps of the road, each as a player takes it; the roads below are
// tables of them.
Road::Step Road::Begin() {
  return {"splash and preloader, story, Skip tapped", [&] {
            ASSERT_TRUE(game->Start());
            ASSERT_TRUE(game->WaitForWindow(UI::miComics));
            // Walk takes its picture only after the step, when the story is already gone, so it is
            // taken here.
            Shot("story");
            ASSERT_TRUE(game->SkipStory());
          }};
}

Road::Step Road::PlayPackOne() {
  return {"main menu, Play, pack 1", [&] { ASSERT_TRUE(game->ToLevelGrid(1)); }};
}

Road::Step Road::OpenLevelOne() {
  return {"level 1", [&] {
            // Tiles are counted from 0, so this is level 1.
            ASSERT_TRUE(game->TapTile(*game->Window<OWSelectLevel>()->scrollerRow, 0))
                << "level 1's tile is off the stage";
            ASSERT_TRUE(game->WaitForWindow(UI::miGameSP));
            // The window opens before the level can be played; the next steps act on the board, so
            // they need the play state too.
            ASSERT_TRUE(game->StepUntil([&] { return game->Window<OWGame>()->State() == OWGame::ST_PLAY; }));
          }};
}

// Solves level `levelIndex` of pack 1 along its stored solution and sees the
// finish through to the results, which come with no tap.
Road::Step Road::SolveAndFinish(int levelIndex, const char* what) {
  // levelIndex is copied because the step runs after this builder has returned.
  return {what, [this, levelIndex] {
            auto* screen = game->Window<OWGame>();
            ASSERT_NE(screen, nullptr);
            // The stored solution fits one level only; on another board its drags would fail with
            // a misleading message.
            ASSERT_EQ(PacksManagerCustom::instance().currentLevel(), levelIndex);
            // A teaching level's blocker covers the board until a tap.
            if (screen->blockerSprite->visible()) Tap(screen->blockerSprite.get(), "the tutorial's blocker");
            EXPECT_FALSE(screen->blockerSprite->visible());
            // The drags come from the pack's own solution data, so the level is solved exactly as
            // stored, which is what earns the three stars expected below.
            ASSERT_TRUE(game->PlayDrags(SolutionDrags("packFull1.xml", levelIndex), 12))
                << "a cell of the solution is not shown";
            Shot("solved");
            ASSERT_TRUE(game->StepUntil([&] { return screen->State() == OWGame::ST_ANIMATION_END; }, 900));
            Shot("finish");
            // No tap is made after the last drag, so this also proves that the finish leads to the
            // results by itself.
            ASSERT_TRUE(game->WaitForWindow(UI::miResult, 1800)) << "no results after the finish";
            game->StepFor(2500);  // the stars land
            Shot("results");
            // Packs are counted from 0 here, while ToLevelGrid takes 1 for the same pack.
            EXPECT_EQ(PacksManagerCustom::instance().getInfoLevel(0, levelIndex)->stars, 3);
          }};
}

Road::Step Road::InGameMenu() {
  return {"in-game menu", [&] {
            auto* screen = game->Window<OWGame>();
            ASSERT_NE(screen, nullptr);
            // Levels with a tutorial open with the blocker over the screen, and it would take the
            // press meant for the menu button.
            if (screen->blockerSprite->visible()) Tap(screen->blockerSprite.get(), "the tutorial's blocker");
            TapNamed("btnMenu");
            ASSERT_TRUE(game->WaitForWindow(UI::miInGameMenu));
          }};
}

Road::Step Road::SkipLevel() {
  return {"skip", [&] {
            // Noted before the tap, since skipping moves the current level on.
            const int skipped = PacksManagerCustom::instance().currentLevel();
            Tap(game->Window<OWInGameMenu>()->iSkipLevel.get(), "Skip Level");
            ASSERT_TRUE(game->WaitForWindow(UI::miGameSP));
            ASSERT_TRUE(game->StepUntil([&] { return game->Window<OWGame>()->State() == OWGame::ST_PLAY; }));
            EXPECT_EQ(PacksManagerCustom::instance().currentLevel(), skipped + 1);
            // A skipped level counts as passed with 0 stars, which the badge and the save are
            // checked for later.
            EXPECT_EQ(PacksManagerCustom::instance().getInfoLevel(0, skipped)->stars, 0);
          }};
}

// Null when the game window is not there. The returned object belongs to the window's bgObjects,
// so it must not be kept after the window.
rt::DisplayObject* Road::MovesShown() {
  auto* screen = game->Window<OWGame>();
  return screen ? screen->bgObjects->getChildByName("moves").get() : nullptr;
}
std::string Road::MovesText() {
  // Casting a null pointer gives null again, so a missing window, a missing child and a child that
  // is not a text all end as an empty string.
  auto* t = dynamic_cast<rt::TextField*>(MovesShown());
  return t ? t->text() : "";
}

Road::Step Road::WatchSolution() {
  return {"solution dialog and a solution played back", [&] {
            // This pointer is used again after the dialog closes, so the step relies on the game
            // window staying alive beneath it.
            auto* screen = game->Window<OWGame>();
            ASSERT_NE(screen, nullptr);
            // The road brings this step to level 3, which must open without a blocker; otherwise
            // the solution button could not be pressed.
            ASSERT_FALSE(screen->blockerSprite->visible());
            Tap(screen->bgObjects->getChildByName("solution").get(), "the solution button");
            ASSERT_TRUE(game->WaitForWindow(UI::miBuySolution));
            // The count is looked for in the dialog's header text, where the ten solutions of a
            // new save must be named.
            EXPECT_NE(
                LayoutRow::Get(UI::OWBuySolution.array()->get(0).array(), &GL::HeaderRow::text).toString().find("10"),
                std::string::npos)
                << "the dialog does not tell the ten solutions left";
            Shot("solution dialog");
            Tap(game->Window<OWBuySolution>()->iUseSolution.get(), "Watch Solution");
            ASSERT_TRUE(game->WaitForWindow(UI::miGameSP));
            // Watching one solution takes one from the ten: 10 - 1 = 9. The second start expects
            // the same number from the save.
            EXPECT_EQ(PacksManagerCustom::instance().solutionNumber, 9);
            EXPECT_TRUE(screen->blockerSprite->visible());
            // The move counter leaves 0 with the first move played back, which shows that the
            // playback really runs and has not just covered the board.
            ASSERT_TRUE(game->StepUntil([&] { return MovesText() != "0"; }, 600)) << "the solution does not play";
            Shot("solution playing");
            // A tap on the blocker ends the playback and puts the board back to its start, so the
            // counter must read 0 again.
            Tap(screen->blockerSprite.get(), "the blocker over the solution");
            EXPECT_FALSE(screen->blockerSprite->visible());
            EXPECT_EQ(MovesText(), "0");
          }};
}

Road::Step Road::LevelSelection() {
  return {"level selection", [&] {
            Tap(game->Window<OWInGameMenu>()->iLevels.get(), "Levels");
            ASSERT_TRUE(game->WaitForWindow(UI::miSelectLevel));
            // The digit in the badge's name is the number of stars: level 1 was solved with three.
            ExpectBadge(0, "LevelComplete3");
            ExpectBadge(1, "LevelComplete0");  // skipped
            ExpectBadge(2, "LevelComplete0");  // its solution watched
            auto* grid = game->Window<OWSelectLevel>();
            // The bottle is present on the tile either way; its alpha tells whether it shows.
            EXPECT_GT(grid->levels.at(2)->bottle->alpha(), 0) << "no bottle on the level whose solution was watched";
          }};
}

void Road::ExpectBadge(int level, const std::string& badge) {
  auto* grid = game->Window<OWSelectLevel>();
  ASSERT_NE(grid, nullptr);
  // Fatal, because the tile is read by this index right after.
  ASSERT_LT(level, static_cast<int>(grid->levels.size()));
  auto tile = grid->levels[level];
  // The grid draws its tiles into its strip's picture: the tile holds what
  // the strip shows.
  auto shown = tile->getChildByName(badge);
  EXPECT_TRUE(shown && shown->visible()) << "tile " << level << " does not show " << badge;
}

Road::Step Road::BackToTheMenu() {
  return {"back to the main menu", [&] {
            // Two steps back are needed: from the levels to the packs, then from the packs to the
            // menu.
            Tap(game->Window<OWSelectLevel>()->iBack.get(), "Back");
            ASSERT_TRUE(game->WaitForWindow(UI::miSelectPack));
            Tap(game->Window<OWSelectPack>()->iBack.get(), "Back");
            ASSERT_TRUE(game->WaitForWindow(UI::miMenu));
          }};
}

void Road::OpenOptions() {
  Tap(game->Window<OWMenu>()->iOptions.get(), "Options");
  ASSERT_TRUE(game->WaitForWindow(UI::miOptions));
}

Road::Step Road::Options() {
  return {"options, sound and music switches", [&] {
            OpenOptions();
            // A failure inside OpenOptions ends only that call; without this the code below would
            // use a window that is not open.
            if (HasFatalFailure()) return;
            auto* options = game->Window<OWOptions>();
            // Ties a check box to the volume it controls. The volume is a function so that it is
            // read anew after each tap.
            struct Switch {
              SCheckBoxBitmap* box;
              const char* what;
              std::string saved;  // its key in the save file
              std::function<double()> volume;
            };
            for (const Switch& s : std::vector<Switch>{Switch{options->iSound.get(), "sound", "Sound Volume",
                                                              [] { return UI::iGAME->prSoundVolume(); }},
                                                       Switch{options->iMusic.get(), "music", "Music Volume",
                                                              [] { return UI::iGAME->prMusicVolume(); }}}) {
              SCOPED_TRACE(s.what);
              ASSERT_NE(s.box, nullptr);
              // The box is ticked when the sound is off: unticked goes with a volume above 0,
              // ticked with 0.
              EXPECT_FALSE(s.box->getCheck());
              const double before = s.volume();
              ASSERT_GT(before, 0);
              Tap(s.box, s.what);
              EXPECT_TRUE(s.box->getCheck());
              EXPECT_EQ(s.volume(), 0);
              // The comma after the 0 makes the match whole, so a saved volume such as 0.5 does
              // not pass for silence.
              EXPECT_NE(SaveText().find("\"" + s.saved + "\": 0,"), std::string::npos)
                  << "the switch is not saved at once";
              Tap(s.box, s.what);
              EXPECT_FALSE(s.box->getCheck());
              // Switching back on gives full volume, whatever the volume was before the first tap.
              EXPECT_EQ(s.volume(), 1);
            }
            EXPECT_TRUE(OSound::MusicPlaying()) << "the music does not play again after its switch";
          }};
}

Road::Step Road::Languages() {
  return {"language list, each language and back", [&] {
            // English comes last, so each of the six choices changes the language and the road
            // goes on in the one it started with.
            const std::vector<std::string> order = {"de", "fr", "ru", "es", "uk", "en"};
            for (const std::string& code : order) {
              SCOPED_TRACE(code);
              // Fetched again in each round, because Yes leads to the menu and the options are
              // opened anew at the end of the round.
              auto* options = game->Window<OWOptions>();
              ASSERT_NE(options, nullptr);
              Tap(options->iLanguage.get(), "Language");
              ASSERT_TRUE(game->WaitForWindow(UI::miLanguage));
              auto* dialog = game->Window<OWLanguage>();
              // The rows are drawn texts: find the entry's row by its place in the list.
              int index = -1;
              for (size_t i = 0; i < SConfig::list_language.size(); ++i)
                if (SConfig::list_language[i][SConfig::LANG_ID] == code) index = static_cast<int>(i);
              ASSERT_GE(index, 0);
              OListBox& list = *dialog->iListBox;
              const int slots = static_cast<int>(list.prShown().size());
              // The limit on taps keeps a list that does not scroll from looping forever; the
              // assertion after both loops then reports it.
              for (int scrolls = 0; scrolls < 8 && index < list.prFirstShown(); ++scrolls)
                Tap(list.iUp.get(), "the list's up arrow");
              // With 4 rows shown from entry 0, entry 5 lies below the list until the first shown
              // entry is at least 2.
              for (int scrolls = 0; scrolls < 8 && index >= list.prFirstShown() + slots; ++scrolls)
                Tap(list.iDown.get(), "the list's down arrow");
              ASSERT_TRUE(index >= list.prFirstShown() && index < list.prFirstShown() + slots);
              // The shown rows are counted from the first visible entry: entry 5 with entry 2 on
              // top is row 3.
              Tap(list.prShown().at(index - list.prFirstShown()).get(),
                  SConfig::list_language[index][SConfig::LANG_NAME].c_str());
              EXPECT_EQ(list.prCurrentInd(), index);
              Shot("language " + code);
              Tap(dialog->iYes.get(), "Yes");
              ASSERT_TRUE(game->WaitForWindow(UI::miMenu));
              EXPECT_EQ(SConfig::language(), code);
              // Walk checks the controls only after the whole step, when English is back, so the
              // menu is checked here in each language, where longer texts may change the layout.
              ExpectControlsOnStage();
              Shot("menu " + code);
              // The next round starts from the options, and after the last one the credits step
              // does too.
              OpenOptions();
              if (HasFatalFailure()) return;
            }
          }};
}

Road::Step Road::Credits() {
  return {"credits", [&] {
            Tap(game->Window<OWOptions>()->iCredits.get(), "Credits");
            ASSERT_TRUE(game->WaitForWindow(UI::miCredits));
            // Gives the credits time to run before their picture is taken.
            game->StepFor(1000);
            Shot("credits");
            Tap(game->Window<OWCredits>()->iYes.get(), "Yes");
            ASSERT_TRUE(game->WaitForWindow(UI::miOptions));
          }};
}

Road::Step Road::ExitConfirmation() {
  return {"exit confirmation, No, then Yes", [&] {
            Tap(game->Window<OWOptions>()->iBack.get(), "Back");
            ASSERT_TRUE(game->WaitForWindow(UI::miMenu));
            game->Escape();
            ASSERT_TRUE(game->WaitForWindow(UI::miExitConfirm));
            Tap(game->Window<OWExitConfirm>()->iNo.get(), "No");
            ASSERT_TRUE(game->WaitForWindow(UI::miMenu));
            // Neither Escape nor No may have asked the program to end.
            EXPECT_EQ(game->desktop().exitRequests, 0);
            game->Escape();
            ASSERT_TRUE(game->WaitForWindow(UI::miExitConfirm));
            Tap(game->Window<OWExitConfirm>()->iYes.get(), "Yes");
            // The headless desktop only counts the request and nothing really quits, so the game
            // object is still there for the second start to close.
            EXPECT_EQ(game->desktop().exitRequests, 1);
          }};
}

// The save file as the maintainer's dump prints it.
std::string Road::SaveText() {
  std::string found;
  for (const auto& f : std::filesystem::directory_iterator(storage.dir())) {
    std::ostringstream out, err;
    // A file that is not a save makes dumpSave return something other than 0 and is passed over,
    // so no file name has to be known. Its error text is dropped, and an empty result means that
    // no save was found.
    if (f.is_regular_file() && dumpSave(f.path().string(), out, err) == 0) found += out.str();
  }
  return found;
}

Road::Step Road::SecondStart() {
  return {"the save holds the progress; a second start shows level 1's stars", [&] {
            game.reset();  // leaving the program saves, as its window's end does
            // Read between the two games, so it shows what the first one left and nothing the
            // second one wrote.
            const std::string saved = SaveText();
            const auto level = [&](int i, const std::string& field, const std::string& value) {
              // Looks for one field of one level in pack 0. The first gap may cross braces to
              // reach the level's key, but the second stops at the closing brace, so a field of a
              // later level cannot match. The word boundary keeps 3 from matching 30. Levels are
              // counted from 0.
              const std::regex pattern("\"pack\": \\{\\s*\"0\": \\{\\s*\"level\": \\{[^$]*?\"" + std::to_string(i) +
                                       "\": \\{[^}]*\"" + field + "\": " + value + "\\b");
              return std::regex_search(saved, pattern);
            };
            EXPECT_TRUE(level(0, "stars", "3")) << "level 1 is not saved with its three stars";
            EXPECT_TRUE(level(1, "stars", "0")) << "the skipped level is not saved as passed";
            EXPECT_TRUE(level(2, "solutionUsed", "true")) << "the watched solution is not saved";
            EXPECT_TRUE(std::regex_search(saved, std::regex("\"solutionNumber\": 9\\b")));
            Open();
            ASSERT_TRUE(game->Start());
            // Both openings are accepted: the story may come again or the game may go straight to
            // the menu.
            if (game->CurrentId() == UI::miComics) {
              Tap(game->Window<OWComics>()->iYes.get(), "Skip");
            }
            ASSERT_TRUE(game->WaitForWindow(UI::miMenu));
            // Read after the new start, so the number has made the way through the file and back.
            EXPECT_EQ(PacksManagerCustom::instance().solutionNumber, 9);
          }};
}

// The order matters, as each step begins on the screen the one before it left. Level 1 is solved,
// Next opens level 2, which is skipped, and the solution is watched on level 3; the badges and the
// save are checked for exactly these three.
std::vector<Road::Step> Road::ToTheLanguages() {
  return {
      Begin(),
      PlayPackOne(),
      OpenLevelOne(),
      SolveAndFinish(0, "level 1 solved, the finish, the results"),
      {"Next",
       [&] {
         // Waits for play like OpenLevelOne, since the in-game menu is opened next.
         Tap(game->Window<OWResults>()->iNextLevel.get(), "Next");
         ASSERT_TRUE(game->WaitForWindow(UI::miGameSP));
         ASSERT_TRUE(game->StepUntil([&] { return game->Window<OWGame>()->State() == OWGame::ST_PLAY; }));
       }},
      InGameMenu(),
      SkipLevel(),
      WatchSolution(),
      InGameMenu(),
      LevelSelection(),
      BackToTheMenu(),
      Options(),
      Languages(),
  };
}

Road::Step Road::LevelOneStarsShown() {
  // Needs the level grid open, so it follows PlayPackOne.
  return {"level 1's stars on its tile", [&] { ExpectBadge(0, "LevelComplete3"); }};
}

TEST_P(Road, EveryScreenFromTheSplashToTheExitAndASecondStart) {
  Open();
  std::vector<Step> road = ToTheLanguages();
  // The second start ends in the main menu, from which PlayPackOne can run again and show the grid
  // filled from the save.
  road.insert(road.end(), {Credits(), ExitConfirmation(), SecondStart(), PlayPackOne(), LevelOneStarsShown()});
  Walk(road);
}

// The first hexagonal level, reached by skipping the six before it.
TEST_P(Road, TheFirstHexLevelSolved) {
  Open();
  std::vector<Step> road = {Begin(), PlayPackOne(), OpenLevelOne()};
  // The skips pass levels 0 to 5, so index 6 is open afterwards, which is level 7.
  for (int level = 0; level < 6; ++level) {
    road.push_back(InGameMenu());
    road.push_back(SkipLevel());
  }
  road.push_back({"a hex board", [&] {
                    ASSERT_TRUE(PacksManagerCustom::instance().getCurrentLevel());
                    EXPECT_NE(game->Find<Cell>(), nullptr);
                    // Checked before solving, so a change in the order of the levels fails here by
                    // name and does not leave the hex board untested.
                    EXPECT_TRUE(Assets::hex) << "pack 1 level 7 is not a hex board";
                  }});
  road.push_back(SolveAndFinish(6, "level 7 solved, the finish, the results"));
  Walk(road);
}

// The same road with every frame composed only where it changed, as the
// window shows it: each frame must be, bit for bit, the whole compose of the
// same frame's blits over the stage colour.
class RoadByDamage : public Road {};

// After each presented frame the same blits are painted again over the whole stage, and the two
// pictures are compared row by row. The walk itself is the ordinary road up to the languages.
TEST_P(RoadByDamage, EveryFrameEqualsItsWholeCompose) {
  Open();
  rt::Compositor& compositor = rt::Compositor::shared();
  // Must be on before the first frame, because the whole compose is painted from the kept blits.
  compositor.keepBlits(true);
  cairo_surface_t* whole = nullptr;
  int frames = 0, partial = 0, differing = 0;
  std::string firstDifference;
  game->platform().onPresent([&] {
    cairo_surface_t* shown = game->platform().frame();
    const int w = cairo_image_surface_get_width(shown), h = cairo_image_surface_get_height(shown);
    // Made at the first frame, when the size is known, and reused for the later ones.
    if (!whole) whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    compositor.paintLastWhole(whole, game->stage().color());
    ++frames;
    const auto& damage = game->platform().damage();
    // A frame counts as whole only if its damage is a single rectangle over all of it; several
    // rectangles or none count as partial.
    if (damage.size() != 1 || damage[0] != rt::PixelRect{0, 0, w, h}) ++partial;
    // The one stride serves both pictures, which therefore have to agree in width and pixel
    // format.
    const int stride = cairo_image_surface_get_stride(shown);
    const unsigned char* a = cairo_image_surface_get_data(shown);
    const unsigned char* b = cairo_image_surface_get_data(whole);
    for (int y = 0; y < h; ++y) {
      // Four bytes for each pixel are compared; padding at the end of a row is left out, as it
      // holds no picture.
      if (std::memcmp(a + y * stride, b + y * stride, static_cast<size_t>(w) * 4) == 0) continue;
      // Only the first bad frame is described. The search for x needs no limit, because the row is
      // already known to differ.
      if (differing++ == 0) {
        int x = 0;
        while (std::memcmp(a + y * stride + x * 4, b + y * stride + x * 4, 4) == 0) ++x;
        firstDifference = "frame " + std::to_string(frames) + " differs first at (" + std::to_string(x) + ", " +
                          std::to_string(y) + ")";
      }
      // Leaving at the first differing row makes the counter count frames, not rows.
      break;
    }
  });
  Walk(ToTheLanguages());
  // The callback refers to locals of this test, so it has to be removed before they go.
  game->platform().onPresent(nullptr);
  compositor.keepBlits(false);
  if (whole) cairo_surface_destroy(whole);
  // Counting in the callback and checking once here keeps a single fault from filling the log with
  // hundreds of failures.
  EXPECT_EQ(differing, 0) << differing << " of " << frames << " frames differ from their whole compose; "
                          << firstDifference;
  // Most frames of the road are composed in part.
  EXPECT_GT(frames, 500);
  // Guards the test's worth: if most frames were composed whole, their equality would say little
  // about partial composing.
  EXPECT_GT(partial, frames / 2);
}

// A class of its own lets this costly comparison run at one size, apart from the sizes of the
// other roads.
INSTANTIATE_TEST_SUITE_P(Sizes, RoadByDamage, ::testing::Values(Size{1280, 720}), SizeName);

// The last size is taller than wide, so the roads also cover an upright screen.
INSTANTIATE_TEST_SUITE_P(Sizes, Road,
                         ::testing::Values(Size{800, 600}, Size{1024, 768}, Size{1280, 720}, Size{1920, 1080},
                                           Size{1080, 1920}),
                         SizeName);

}  // namespace
