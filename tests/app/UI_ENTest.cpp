/*
 * Checks the English layout at several stage sizes, as cell differences from LibraryDefault, as
 * equality with UI_RU, and by the edges of its wide buttons. Each test sets the StageSize before
 * it builds a layout, because the margin goes into the button cells.
 */
#include "app/UI_EN.h"

#include <gmock/gmock.h>

#include "LayoutTablesFixture.h"
#include "app/UI_RU.h"

using namespace layouts;

// A stage size with the left margin expected for it: the two 4:3 sizes have none, the wider one
// has 133.
struct MarginCase {
  int width, height, margin;
};

TEST(UI_EN, TextButtonsReachIntoTheMarginsAndTheMenuBuildsTheServiceButtonFirst) {
  for (const MarginCase& c : std::vector<MarginCase>{{1280, 720, 133}, {1024, 768, 0}, {800, 600, 0}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    StageSize stage(c.width, c.height);
    ASSERT_EQ(GL::getLeftFreeSpace(), c.margin);
    const double L = c.margin;
    LibraryDefault expected;
    UI_EN en;
    // Without this step the different row order would show up as cell changes in OWMenu.
    Reorder(expected.OWMenu, {0, 1, 2, 3, 6, 4, 5});
    // The results' buttons keep 313 and x 10 only when there is no margin, so they show as changes only then.
    std::vector<std::string> results;
    // With a margin of 133 the width grows to 446 and x drops to -123.
    if (L > 0) results = ButtonChanges("OWResults", 4, 6, 313, 313 + L, 10, 10 - L);
    EXPECT_THAT(Changes(expected, en), ::testing::UnorderedElementsAreArray(Join({
                                           results,
                                           // The in-game menu's column is centred on its board at every width.
                                           ButtonChanges("OWInGameMenuParam", 1, 4, 355, 313, 10, 10),
                                           ButtonChanges("OWOptions", 3, 5, 375, 313 + L, 400, 410),
                                       })));
  }
}

TEST(UI_EN, OnANarrowScreenEqualsTheRussianLayoutButForTheMenuOrder) {
  StageSize stage(1024, 768);
  UI_RU expected;
  Reorder(expected.OWMenu, {0, 1, 2, 3, 6, 4, 5});
  EXPECT_THAT(Changes(expected, UI_EN()), ::testing::IsEmpty());
}

TEST(UI_EN, WideButtonsKeepTheirRightEdgeOnTheLeftAndTheirLeftEdgeInTheOptions) {
  StageSize stage(1280, 720);
  UI_EN en;
  for (size_t r = 4; r <= 6; ++r) {
    const auto row = en.OWResults.array()->get(r).array();
    // -123 + 446 = 323, the same right edge as 10 + 313 without a margin.
    EXPECT_DOUBLE_EQ(LayoutRow::Get(row, &GL::MakeImageButtonShiftRow::x).toNumber() +
                         LayoutRow::Get(row, &GL::MakeImageButtonShiftRow::w).toNumber(),
                     323);
  }
  const auto option = en.OWOptions.array()->get(3).array();
  // The right screen edge is at 933 and the button ends at 410 + 446 = 856, which leaves 77, as
  // does 800 - (410 + 313) without a margin.
  EXPECT_DOUBLE_EQ(800 + 133 -
                       (LayoutRow::Get(option, &GL::MakeImageButtonShiftRow::x).toNumber() +
                        LayoutRow::Get(option, &GL::MakeImageButtonShiftRow::w).toNumber()),
                   77);
}
