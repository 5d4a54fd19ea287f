#include "engine/utils/SStrings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/utils/OTrace.h"
#include "runtime/io/Xml.h"

namespace {

// Ids here carry the test's own prefix: the table lives for the whole run.
void add(const std::string& xml) { SStrings::AddStrings(rt::XmlDocument::parse(xml).root()); }

TEST(SStrings, BackslashNIsTheOnlyEscape) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a\\nb", "a\nb"},
      {"\\n\\n", "\n\n"},
      {"\\\\n", "\\\n"},  // the first backslash stays, the pair after it
                          // breaks the line
      {"a\\tb\\", "a\\tb\\"},
      {"\\N", "\\N"},
      {"\t", "\t"},
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(SStrings::newLinesApply(in), out) << in;
}

TEST(SStrings, TableMergesFilesAndKeepsPlaceholdersAndBlanks) {
  add(R"(<root><text id="tsA">first</text><text id="tsB">  kept  </text>)"
      R"(<text id="tsA">second</text><text id="tsP"><![CDATA[You have [numSolutions] & more\n]]></text></root>)");
  EXPECT_EQ(SStrings::getString("tsA"), "second");  // the later one of a file wins
  EXPECT_EQ(SStrings::getString("tsB"), "  kept  ");
  EXPECT_EQ(SStrings::getString("tsP"), "You have [numSolutions] & more\n");

  add(R"(<root><text id="tsA">other language</text><text>no id</text></root>)");
  EXPECT_EQ(SStrings::getString("tsA"), "other language");
  EXPECT_EQ(SStrings::getString("tsB"), "  kept  ");  // missing from the new file: keeps the earlier text
  EXPECT_EQ(SStrings::getString(""), "no id");

  SStrings::AddStrings(rt::XmlNode());
  SStrings::AddStrings(rt::XmlDocument::parse("<root><other id=\"tsA\">x</other></root>").root());
  EXPECT_EQ(SStrings::getString("tsA"), "other language");
}

TEST(SStrings, UnknownIdGivesEmptyTextAndATrace) {
  OTrace::Capture trace;
  EXPECT_EQ(SStrings::getString("strCommingSoon"), "");
  EXPECT_EQ(trace.lines(), (std::vector<std::string>{"ERROR -> STRINGS NOT FOUND -> ID -> strCommingSoon"}));
  EXPECT_TRUE(SStrings::stringToArray("strCommingSoon").empty());
  EXPECT_EQ(trace.lines().size(), 2u);
}

TEST(SStrings, StringToArraySplitsAtSemicolons) {
  add(R"(<root><text id="tsList">a;b;;c</text><text id="tsOne">one</text></root>)");
  EXPECT_EQ(SStrings::stringToArray("tsList"), (std::vector<std::string>{"a", "b", "", "c"}));
  EXPECT_EQ(SStrings::stringToArray("tsOne"), (std::vector<std::string>{"one"}));
}

struct Replacement {
  const char* text;
  const char* token;
  const char* replacement;
  const char* result;
};

TEST(SStrings, Replace) {
  const std::vector<Replacement> cases = {
      {"localized/[LANG]/text.xml", "[LANG]", "de", "localized/de/text.xml"},
      {"[LANG]/[LANG]", "[LANG]", "en", "en/en"},
      {"no token", "[LANG]", "en", "no token"},
      // An occurrence formed by a replacement with the text around it goes too.
      {"[LA[LANG]NG]", "[LANG]", "", ""},
      {"aab", "ab", "b", "b"},
      // A replacement that holds the token: each occurrence is replaced once.
      {"a[LANG]b[LANG]", "[LANG]", "[[LANG]]", "a[[LANG]]b[[LANG]]"},
      {"xx", "x", "xx", "xxxx"},
      // Keeps forming new occurrences without holding the token.
      {"baa", "ba", "aabb", "aabaabb"},
      {"text", "", "x", "text"},
  };
  for (const auto& c : cases) EXPECT_EQ(SStrings::replace(c.text, c.token, c.replacement), c.result) << c.text;
}

TEST(SStrings, TimeToString) {
  const std::vector<std::pair<int, std::string>> cases = {
      {0, "00:00"},      {59, "00:59"},     {60, "01:00"},       {754, "12:34"}, {3599, "59:59"},
      {3600, "1:00:00"}, {3661, "1:01:01"}, {36000, "10:00:00"}, {-5, "00:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(SStrings::TimeToString(seconds), text) << seconds;
}

}  // namespace
