/*
 * Checks small helpers for text and numbers: zero padding, filtering, random numbers and cutting a
 * title to a pixel width. Letters outside ASCII appear because they take several bytes in a
 * string, while the helpers must count and cut whole characters.
 */
#include "engine/utils/OUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "../display/DisplayTestKit.h"
#include "engine/display/ODisplay.h"

namespace {

TEST(OUtils, AddZeroPadsToTheCountInCharacters) {
  EXPECT_EQ(OUtils::AddZero("7", 3), "007");
  EXPECT_EQ(OUtils::AddZero("1234", 3), "1234");
  // The letter takes two bytes, so a count in bytes would add no zero.
  EXPECT_EQ(OUtils::AddZero("ё", 2), "0ё");
}

TEST(OUtils, ClearStringKeepsOnlyPlainLettersDigitsAndSpaces) {
  EXPECT_EQ(OUtils::ClearString("Level 1-1, done!"), "Level 11 done");
  // Both spaces around the dropped word stay, hence two in a row.
  EXPECT_EQ(OUtils::ClearString("Größe Уровень 9"), "Gre  9");
}

TEST(OUtils, RandomStaysFromMinUpToMax) {
  for (int i = 0; i < 1000; ++i) {
    const double r = OUtils::Random(2, 3);
    EXPECT_GE(r, 2);
    EXPECT_LT(r, 3);
  }
  EXPECT_EQ(OUtils::Random(5, 5), 5);
}

TEST(OUtils, StringToTargetShortensOnlyTheTextAndKeepsTheInfo) {
  const std::string info = "12";
  const double full = ODisplay::TextRect(TestFont(), 20, 1, "Snowy hills (12)")->width;
  // The cast drops the fraction of the width; adding 1 keeps the limit at or above it.
  EXPECT_EQ(OUtils::StringToTarget(TestFont(), 20, "Snowy hills", &info, static_cast<int>(full) + 1),
            "Snowy hills (12)");
  const std::string cut = OUtils::StringToTarget(TestFont(), 20, "Snowy hills", &info, static_cast<int>(full) - 10);
  ASSERT_GE(cut.size(), 8u);
  EXPECT_EQ(cut.substr(cut.size() - 8), "... (12)");
  EXPECT_LE(ODisplay::TextRect(TestFont(), 20, 1, cut)->width, full - 10);
  // Nothing fits: the first character stays, a letter never split.
  EXPECT_EQ(OUtils::StringToTarget(TestFont(), 20, "Ёлка", nullptr, 1), "Ё...");
}

}  // namespace
