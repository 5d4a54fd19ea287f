/*
 * Checks that this layout table equals the library default except for the OWOptions changes that
 * ButtonChanges builds.
 */
#include "app/UI_FR.h"

#include <gmock/gmock.h>

#include "LayoutTablesFixture.h"

using namespace layouts;

TEST(UI_FR, DiffersFromTheDefaultOnlyInTheOptionsButtons) {
  EXPECT_THAT(Changes(LibraryDefault(), UI_FR()),
              ::testing::UnorderedElementsAreArray(ButtonChanges("OWOptions", 3, 5, 375, 360, 400, 410)));
}
