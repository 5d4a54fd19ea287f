#include "app/UI_DE.h"

#include <gmock/gmock.h>

#include "LayoutTablesFixture.h"

using namespace layouts;

TEST(UI_DE, DiffersFromTheDefaultInButtonWidthsTheLevelCounterAndTheEndGameOrder) {
  LibraryDefault expected;
  UI_DE de;
  // The end of the game builds its Twitter button before the service button, each with all its cells.
  Reorder(expected.OWEndGame, {0, 2, 1, 3});
  EXPECT_THAT(Changes(expected, de), ::testing::UnorderedElementsAreArray(Join({
                                         {Change("OWSelectLevel", 2, LayoutRow::IndexOf(&GL::TextAlignRow::y), 40, 34)},
                                         ButtonChanges("OWInGameMenuParam", 1, 4, 355, 313, 10, 10),
                                         ButtonChanges("OWOptions", 3, 5, 375, 313, 400, 410),
                                     })));
}

TEST(UI_DE, LevelCounterStandsAtThePackSelectionsHeight) {
  UI_DE de;
  const auto level = de.OWSelectLevel.array()->get(2).array();
  const auto pack = de.OWSelectPack.array()->get(2).array();
  EXPECT_TRUE(LayoutRow::Get(level, &GL::TextAlignRow::y) == LayoutRow::Get(pack, &GL::TextAlignRow::y));
  // The "Total" label beside it stays 6 units lower.
  EXPECT_EQ(LayoutRow::Get(de.OWSelectLevel.array()->get(1).array(), &GL::TextAlignRow::y).toNumber(), 40);
}
