/*
 * Opens the solution dialog over the game window fixture and taps its buttons, then checks the
 * solution count, the level's marks, the number of saves and the window ids pushed. The dialog is
 * built from a layout table, and the caption it fills in is written back to that table, so the
 * tests read the text there and not from the screen. A test that opens the dialog repeatedly has
 * to free and remove the old one first and clear the static flag where it matters.
 */
#include "game/windows/OWBuySolution.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameWindowFixture.h"
#include "gnaw/SourcePaths.h"

namespace {

class OWBuySolutionTest : public GameWindowFixture {
 protected:
  // The caption must stay the first row, because Text() reads row 0. Skin 3 of the button gives
  // ButtonText3 at rest and ButtonText4 when pressed.
  static rt::Value DialogTable() {
    return rt::makeArray(
        {Header(800, 40, "strYouHaveSolution", 0, 150, "iSolutionText"),
         TextButton(500, 69, "strUseSolution", 30, 3, 150, 300, "iUseSolution"),
         GL::TableRow(GL::MakeImageButtonShiftRow{.w = 160,
                                                  .h = 166,
                                                  .caption = "",
                                                  .captionSize = 0,
                                                  .colour = "yellow",
                                                  .images = rt::makeArray({GL::Picture("NoBtn"), GL::Picture("NoBtn"),
                                                                           GL::Picture("NoBtn")}),
                                                  .x = 620,
                                                  .y = 20,
                                                  .dx = 0,
                                                  .dy = 0},
                      "iNo")});
  }
  OWBuySolution& OpenDialog() {
    dialog = OIObject::Create<OWBuySolution>(table, host);
    root->addChild(dialog);
    return *dialog;
  }
  // Runs before the base destructor, so the dialog is freed while the stage and the host still
  // exist.
  ~OWBuySolutionTest() override {
    if (dialog) dialog->Free();
  }
  std::string Text() const { return LayoutRow::Get(table.array()->get(0).array(), &GL::HeaderRow::text).toString(); }

  // Built after the base constructor has loaded the texts, which the captions are looked up in.
  rt::Value table = DialogTable();
  std::shared_ptr<OWBuySolution> dialog;
};

TEST_F(OWBuySolutionTest, WatchingSpendsOneSolutionMarksTheLevelAndWritesTheSaveFile) {
  OpenDialog();
  EXPECT_EQ(Text(), "YOU HAVE 10 SOLUTIONS");
  ASSERT_TRUE(dialog->iUseSolution->visible());
  Tap(*dialog->iUseSolution);
  EXPECT_TRUE(OWBuySolution::usedSolution);
  // The fixture starts with ten solutions, and watching takes one.
  EXPECT_EQ(packs().solutionNumber, 9);
  EXPECT_TRUE(level(0).solutionUsed);
  EXPECT_EQ(level(0).stars, 0);  // a never-finished level now opens the next one
  EXPECT_EQ(level(0).bestMoves, LevelInfo::kNoMoves);
  EXPECT_EQ(host->saves, 1);
  EXPECT_FALSE(dialog->prVisible());
  EXPECT_EQ(Pushed(), std::vector<int>{WindowIds::miLastWindow});
}

TEST_F(OWBuySolutionTest, NoClosesWithoutRecordingAnything) {
  OpenDialog();
  Tap(*dialog->iNo);
  EXPECT_FALSE(OWBuySolution::usedSolution);
  EXPECT_EQ(packs().solutionNumber, 10);
  EXPECT_EQ(host->saves, 0);
  EXPECT_FALSE(dialog->prVisible());
  EXPECT_EQ(Pushed(), std::vector<int>{WindowIds::miLastWindow});
}

TEST_F(OWBuySolutionTest, WithNoSolutionsLeftTheButtonShowsOnlyWhereWatchingIsFree) {
  const struct {
    const char* name;
    int levelIndex;
    bool watchedBefore;
    bool shown;
  } cases[] = {{"ordinary level", 0, false, false},
               {"watched before", 0, true, true},
               {"tutorial level", 1, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    packs().solutionNumber = 0;
    packs().startLevel(0, c.levelIndex);
    OWGame::solutionUsed = c.watchedBefore;
    // A solution watched before is noted both on the game screen and on the level, so the two are
    // set together.
    level(c.levelIndex).solutionUsed = c.watchedBefore;
    OpenDialog();
    EXPECT_EQ(Text(), "YOU HAVE 0 SOLUTIONS");
    EXPECT_EQ(dialog->iUseSolution->prVisible(), c.shown);
    if (c.shown) {
      Tap(*dialog->iUseSolution);
      EXPECT_TRUE(OWBuySolution::usedSolution);
      // Watching where it is free must leave the count at 0 and not take it to -1.
      EXPECT_EQ(packs().solutionNumber, 0);
    }
    dialog->Free();
    root->removeChild(dialog.get());
    dialog.reset();
    // The flag is static. Left at true, it would let the next case pass its check without the tap
    // having done anything.
    OWBuySolution::usedSolution = false;
    // Empties the stack of pushed ids; the result is not needed here.
    Pushed();
  }
}

TEST_F(OWBuySolutionTest, OneSolutionLeftReadsInTheSingular) {
  const struct {
    const char* language;
    int left;
    const char* text;
  } cases[] = {{"en", 1, "YOU HAVE 1 SOLUTION"},      {"en", 2, "YOU HAVE 2 SOLUTIONS"},
               {"de", 1, "DU HAST NOCH 1 LÖSUNG"},    {"de", 0, "DU HAST NOCH 0 LÖSUNGEN"},
               {"fr", 1, "IL VOUS RESTE 1 SOLUTION"}, {"fr", 5, "IL VOUS RESTE 5 SOLUTIONS"},
               {"es", 1, "TE QUEDA 1 SOLUCIÓN"},      {"es", 3, "TE QUEDAN 3 SOLUCIONES"},
               {"ru", 1, "ОСТАЛОСЬ РЕШЕНИЙ: 1"},      {"uk", 1, "ЗАЛИШИЛОСЯ РІШЕНЬ: 1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.left));
    std::ifstream in(std::string(GNAW_TEST_DATA) + "/../../content/localized/" + c.language + "/text.xml",
                     std::ios::binary);
    std::stringstream file;
    file << in.rdbuf();
    SStrings::AddStrings(rt::XmlDocument::parse(file.str()).root());
    // It also has to follow AddStrings, because building the table looks up the caption. A row
    // used before would still hold the old number in place of the placeholder.
    table = DialogTable();  // the caption is written into the layout row
    packs().solutionNumber = c.left;
    OpenDialog();
    EXPECT_EQ(Text(), c.text);
    dialog->Free();
    root->removeChild(dialog.get());
    dialog.reset();
  }
}

}  // namespace
