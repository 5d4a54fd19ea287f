/*
 * Checks that this layout table differs from the library default in two button groups alone: Join
 * merges both expected lists, and the unordered match compares them as a whole.
 */
#include "app/UI_RU.h"

#include <gmock/gmock.h>

#include "LayoutTablesFixture.h"

using namespace layouts;

TEST(UI_RU, DiffersFromTheDefaultOnlyInTheInGameMenuAndOptionsButtons) {
  EXPECT_THAT(Changes(LibraryDefault(), UI_RU()), ::testing::UnorderedElementsAreArray(Join({
                                                      ButtonChanges("OWInGameMenuParam", 1, 4, 355, 313, 10, 10),
                                                      ButtonChanges("OWOptions", 3, 5, 375, 313, 400, 410),
                                                  })));
}
