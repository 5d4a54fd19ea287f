/*
 * Checks level validation by parsing small XML levels into an Slevel and passing them to
 * LevelCheck. One playable level serves as the base, and a case swaps a single fragment of its
 * text before parsing, so a refusal can be traced to that change. Hard errors, which keep a setup
 * from being made, are tested apart from design faults, which are reported for levels that still
 * validate.
 */
#include "game/rules/LevelCheck.h"

#include <gtest/gtest.h>

#include "game/board/Slevel.h"

namespace {

// A playable 4 x 4 level; each case below breaks one limit by replacing a child.
std::string levelXml(const std::string& replace = "", const std::string& by = "") {
  // Cells are row,column. In pos, a semicolon separates the segments of one mouse and the escaped
  // ampersand separates mice; a gtpos entry puts the mouse number before the cell, so 1,2,3 is a
  // jar of mouse 1 at (2,3).
  std::string xml =
      "<level indexImage=\"1,2\"><type value=\"sq\"/><fsize value=\"4\"/><number value=\"2\"/>"
      "<pos value=\"0,0;0,1&amp;3,3;3,2\"/><expos value=\"2,0\"/><stpos value=\"1,1\"/><lstpos value=\"2,2\"/>"
      "<sbpos value=\"1,3\"/><gtpos value=\"1,2,3\"/></level>";
  // Only the first occurrence is replaced, in the raw text, so a fragment must spell the ampersand
  // as its entity. A fragment that does not occur makes replace throw std::out_of_range instead of
  // quietly testing the unchanged level.
  if (!replace.empty()) xml.replace(xml.find(replace), replace.size(), by);
  return xml;
}

std::vector<std::string> check(const std::string& xml) {
  return LevelCheck::validate(Slevel(rt::XmlDocument::parse(xml).root()));
}

TEST(LevelCheckTest, PlayableLevelMakesASetup) {
  EXPECT_TRUE(check(levelXml()).empty());
  Slevel l(rt::XmlDocument::parse(levelXml()).root());
  auto setup = LevelCheck::makeSetup(l);
  // Must stop the test here, since the lines below dereference the result.
  ASSERT_TRUE(setup);
  EXPECT_EQ(setup->mice.size(), 2u);
  EXPECT_EQ(setup->exit, (BoardRules::RC{2, 0}));
  EXPECT_EQ(setup->gates[0].id, 1);
}

TEST(LevelCheckTest, EachBrokenLimitIsNamed) {
  struct Case {
    const char* replace;
    const char* by;
    const char* expect;  // part of the message
  } cases[] = {
      {"<type value=\"sq\"/>", "<type value=\"tri\"/>", "unknown type \"tri\""},
      {"<type value=\"sq\"/>", "", "unknown type \"\""},
      {"<fsize value=\"4\"/>", "", "board size 0 x 0"},
      {"<fsize value=\"4\"/>", "<fsize value=\"16\"/>", "board size 16 x 16 (columns x rows) is not playable: 1 to 15"},
      {"<fsize value=\"4\"/>", "<fsizeX value=\"4\"/><fsizeY value=\"256\"/>", "board size 4 x 256"},
      {"<number value=\"2\"/>", "<number value=\"3\"/>", "number 3 is beyond the 2 mouse group(s)"},
      {"<number value=\"2\"/>", "<number value=\"0\"/>", "number 0 builds no mouse"},
      {"0,0;0,1&amp;", "0,0&amp;", "mouse 0 has 1 cell"},
      {"0,0;0,1&amp;", "0;0,1&amp;", "mouse 0 segment 0 has no column"},
      {"3,3;3,2", "3,3;3,4", "mouse 1 segment 1 at (3,4) is off the board"},
      {"<expos value=\"2,0\"/>", "<expos value=\"4,0\"/>", "exit at (4,0) is off the board"},
      {"<expos value=\"2,0\"/>", "", "exit has no column"},
      {"<stpos value=\"1,1\"/>", "<stpos value=\"1,-1\"/>", "saucepot 0 at (1,-1) is off the board"},
      {"<lstpos value=\"2,2\"/>", "<lstpos value=\"1,1\"/>", "bag 0 at (1,1) overlaps saucepot 0"},
      {"<sbpos value=\"1,3\"/>", "<sbpos value=\"0,1\"/>", "mouse 0 segment 1 at (0,1) overlaps cheese 0"},
      {"3,3;3,2", "0,1;1,1", "mouse 1 segment 0 at (0,1) overlaps mouse 0 segment 1"},
      {"<gtpos value=\"1,2,3\"/>", "<gtpos value=\"0,3,2\"/>", "mouse 1 segment 1 at (3,2) overlaps jar 0 of mouse 0"},
      {"indexImage=\"1,2\"", "indexImage=\"1,31\"", "food number 31 (entry 1 of indexImage) is outside 0 to 30"},
      {"indexImage=\"1,2\"", "indexImage=\"-1\"", "food number -1"},
  };
  for (const Case& c : cases) {
    // For example, moving lstpos from 2,2 to 1,1 puts the bag on the saucepot's cell, and the
    // message names both pieces.
    auto errors = check(levelXml(c.replace, c.by));
    ASSERT_FALSE(errors.empty()) << c.by;
    bool found = false;
    // One change may bring several messages, so the expected text may be in any of them.
    for (const auto& e : errors) found = found || e.find(c.expect) != std::string::npos;
    EXPECT_TRUE(found) << "expected \"" << c.expect << "\", got \"" << LevelCheck::refusal("x", errors) << "\"";
  }
}

TEST(LevelCheckTest, LegalOddities) {
  // A mouse on its own jar, a jar of no mouse, groups beyond number, a piece on the exit.
  EXPECT_TRUE(check(levelXml("<gtpos value=\"1,2,3\"/>", "<gtpos value=\"1,3,3;7,0,3\"/>")).empty());
  // With number 1 only the first group of pos becomes a mouse; the second is left over and
  // tolerated, whereas number 3 with two groups is refused.
  EXPECT_TRUE(check(levelXml("<number value=\"2\"/>", "<number value=\"1\"/>")).empty());
  EXPECT_TRUE(check(levelXml("<stpos value=\"1,1\"/>", "<stpos value=\"2,0\"/>")).empty());
  // 15 is the largest playable side; the table above has 16 refused.
  EXPECT_TRUE(check(levelXml("<fsize value=\"4\"/>", "<fsizeX value=\"15\"/><fsizeY value=\"15\"/>")).empty());
}

// The orphan jar used here passes validate in the test above, so only designFaults reports it.
TEST(LevelCheckTest, AJarOfNoMouseIsADesignFault) {
  auto faults = [](const std::string& xml) {
    return LevelCheck::designFaults(Slevel(rt::XmlDocument::parse(xml).root()));
  };
  EXPECT_TRUE(faults(levelXml()).empty());
  const auto orphan = faults(levelXml("<gtpos value=\"1,2,3\"/>", "<gtpos value=\"1,3,3;7,0,3\"/>"));
  ASSERT_EQ(orphan.size(), 1u);
  // The jar is named by its position in gtpos, counted from 0, and 7 is the mouse number it
  // carries.
  EXPECT_EQ(orphan[0], "jar 1 at (0,3) is of mouse 7, which does not exist (mice 0 to 1)");
  // A group of pos beyond `number` is no mouse either.
  EXPECT_EQ(faults(levelXml("<number value=\"2\"/>", "<number value=\"1\"/>")).size(), 1u);
  EXPECT_EQ(faults(levelXml("<gtpos value=\"1,2,3\"/>", "<gtpos value=\"-1,2,3\"/>")).size(), 1u);
}

TEST(LevelCheckTest, RefusalListsEveryProblem) {
  // Nearly everything is absent here, so several independent limits break at once.
  Slevel l(rt::XmlDocument::parse("<level indexImage=\"40\"/>").root());
  std::vector<std::string> errors;
  EXPECT_FALSE(LevelCheck::makeSetup(l, &errors));
  EXPECT_GE(errors.size(), 4u);
  std::string trace = LevelCheck::refusal("pack1 #3", errors);
  // rfind with start position 0 can match only at the front, so this tests the prefix; the food
  // message must then appear further on in the same text.
  EXPECT_EQ(trace.rfind("level pack1 #3 refused: unknown type", 0), 0u) << trace;
  EXPECT_NE(trace.find("food number 40"), std::string::npos);
}

}  // namespace
