/*
 * Feeds small level texts through rt::XmlDocument into Slevel and checks what it reads out: board
 * size, mouse cells, pieces, food list, hint and recorded solution. Levels are built afresh for
 * each case, so nothing carries over. Much of the input is missing, blank or malformed, because
 * Slevel answers that with defaults instead of failing.
 */
#include "game/board/Slevel.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "gnaw/SourcePaths.h"

namespace {

// The parsed document is a temporary, so the node returned here has to stay usable after that
// document is gone.
rt::XmlNode levelOf(const std::string& xml) { return rt::XmlDocument::parse(xml).root(); }

using Cells = Slevel::CellList;

TEST(SlevelTest, BoardSizeFsizeTakesPrecedence) {
  // A non-zero fsize sets both sides; 0 or blank falls back to fsizeX and fsizeY. Blanks around 7
  // are dropped and 2.9 is cut to 2, while x reads as 0 and leaves a board of 0 by 0.
  struct Case {
    const char* children;
    int columns, rows;
  } cases[] = {
      {"<fsize value=\"5\"/><fsizeX value=\"3\"/><fsizeY value=\"4\"/>", 5, 5},
      {"<fsize value=\"0\"/><fsizeX value=\"3\"/><fsizeY value=\"4\"/>", 3, 4},
      {"<fsizeX value=\"6\"/><fsizeY value=\"2\"/>", 6, 2},
      {"<fsize value=\"\"/><fsizeX value=\" 7 \"/><fsizeY value=\"2.9\"/>", 7, 2},
      {"<fsize value=\"x\"/>", 0, 0},
  };
  for (const Case& c : cases) {
    Slevel l(levelOf(std::string("<level>") + c.children + "</level>"));
    EXPECT_EQ(l.FieldSizeX(), c.columns) << c.children;
    EXPECT_EQ(l.FieldSizeY(), c.rows) << c.children;
  }
}

TEST(SlevelTest, ThreeMicePosExample) {
  // An ampersand parts the mice, a semicolon the cells and a comma a cell's two numbers, giving
  // lengths 4, 4 and 3.
  Slevel l(levelOf(
      "<level><number value=\"3\"/><pos value=\"2,1;2,0;1,0;0,0&amp;3,3;3,2;3,1;3,0&amp;1,3;1,2;1,1\"/></level>"));
  ASSERT_EQ(l.SnakePos().size(), 3u);
  EXPECT_EQ(l.SnakePos()[0].size(), 4u);
  EXPECT_EQ(l.SnakePos()[0][0], (std::vector<int>{2, 1}));
  EXPECT_EQ(l.SnakePos()[1][0], (std::vector<int>{3, 3}));
  EXPECT_EQ(l.SnakePos()[1].size(), 4u);
  EXPECT_EQ(l.SnakePos()[2][0], (std::vector<int>{1, 3}));
  EXPECT_EQ(l.SnakePos()[2].size(), 3u);
  EXPECT_EQ(l.getSnakeItemsLength(), 4);
  EXPECT_EQ(l.SnakeNum(), 3);
}

TEST(SlevelTest, PieceListsAndDefaults) {
  Slevel empty(levelOf("<level><stpos value=\"\"/></level>"));
  EXPECT_TRUE(empty.StonePos().empty());
  EXPECT_TRUE(empty.LittleStonePos().empty());
  EXPECT_TRUE(empty.StrawBerryPos().empty());
  EXPECT_TRUE(empty.GatePos().empty());
  EXPECT_EQ(empty.ExitPos(), (std::vector<int>{0}));  // no expos: the exit list [0]
  EXPECT_EQ(empty.indexImage, (std::vector<int32_t>{0}));
  EXPECT_FALSE(empty.recordXML);  // no record: no solution
  EXPECT_TRUE(empty.recordSteps().empty());
  EXPECT_EQ(empty.SnakePos(), (Slevel::MouseList{{{0}}}));  // empty pos: one mouse of one cell {0}
  EXPECT_EQ(empty.LevelType(), "");
  EXPECT_EQ(empty.lvlXml.localName(), "level");

  Slevel l(
      levelOf("<level><stpos value=\"2,1\"/><lstpos value=\"0,3,9;1,1\"/><sbpos value=\"4,4\"/>"
              "<gtpos value=\"0,0,1;1,1,0\"/><expos value=\"3, 2\"/><col value=\"0xff00ff,12\"/><type "
              "value=\"hex\"/></level>"));
  EXPECT_EQ(l.StonePos(), (Cells{{2, 1}}));
  EXPECT_EQ(l.LittleStonePos(), (Cells{{0, 3}, {1, 1}}));  // a third number is ignored
  EXPECT_EQ(l.StrawBerryPos(), (Cells{{4, 4}}));
  // Gates keep their third number, unlike the little stones above.
  EXPECT_EQ(l.GatePos(), (Slevel::GateList{{0, 0, 1}, {1, 1, 0}}));
  EXPECT_EQ(l.ExitPos(), (std::vector<int>{3, 2}));
  EXPECT_EQ(l.SnakeCol(), (std::vector<uint32_t>{0xff00ffu, 12u}));
  EXPECT_EQ(l.LevelType(), Slevel::TYPE_HEX);
}

TEST(SlevelTest, FoodListHelpAndHint) {
  // help is set by 1 but not by true. helpIndex is stored one higher than written, which leaves 0
  // for an unreadable or absent one: "0" gives 1, " 4x" reads its leading 4 and gives 5, "x" gives
  // 0. A trailing comma in the food list adds a 0.
  struct Case {
    const char* attributes;
    std::vector<int32_t> food;
    bool help;
    int helpIndex;
  } cases[] = {
      {"indexImage=\"3,8,26,30,10,6,9,11,5,27,2 \"", {3, 8, 26, 30, 10, 6, 9, 11, 5, 27, 2}, false, 0},
      {"indexImage=\"1, 2,3 4\"", {1, 2, 34}, false, 0},  // a blank inside a number joins its digits
      {"indexImage=\"5,\" help=\"1\" helpIndex=\"0\"", {5, 0}, true, 1},
      {"help=\"true\" helpIndex=\" 4x\"", {0}, false, 5},
      {"helpIndex=\"x\"", {0}, false, 0},
      // Beyond a 32-bit integer: clamped so that the number plus one still fits.
      {"helpIndex=\"99999999999\"", {0}, false, std::numeric_limits<int32_t>::max()},
      {"helpIndex=\"-99999999999\"", {0}, false, std::numeric_limits<int32_t>::min() + 1},
  };
  for (const Case& c : cases) {
    Slevel l(levelOf(std::string("<level ") + c.attributes + "/>"));
    EXPECT_EQ(l.indexImage, c.food) << c.attributes;
    EXPECT_EQ(l.help, c.help) << c.attributes;
    EXPECT_EQ(l.helpIndex, c.helpIndex) << c.attributes;
  }
}

// Adding one to the largest int would overflow, so the number has to be clamped first for the
// result to stop at the maximum.
TEST(SlevelTest, AHintNumberAtTheTopOfAnIntIsClamped) {
  std::ifstream in(GNAW_TEST_DATA "/levels/limits_pack.xml", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  auto doc = rt::XmlDocument::parse(bytes.str());
  Slevel l(doc.root().children("level").at(0));
  EXPECT_TRUE(l.help);
  EXPECT_EQ(l.helpIndex, std::numeric_limits<int32_t>::max());
}

TEST(SlevelTest, RecordIsTheFirstRecordChild) {
  Slevel l(levelOf(
      "<level><record><moveTo snakeId=\"1\" toX=\"2\" toY=\"3\"/><moveTo snakeId=\"0\" toX=\"0\" toY=\"1\"/></record>"
      "<record><moveTo snakeId=\"9\" toX=\"9\" toY=\"9\"/></record></level>"));
  // A step holds snakeId, toX and toY in that order.
  EXPECT_EQ(l.recordSteps(), (std::vector<BoardRules::RecordStep>{{1, 2, 3}, {0, 0, 1}}));
}

TEST(SlevelTest, NumberRule) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"12", 12}, {" 12 ", 12}, {"-3", -3}, {"2.9", 2},  {"-2.9", -2},
               {"", 0},    {"abc", 0},   {"1a", 0},  {"0x10", 16}};
  // A fraction is cut towards zero, so -2.9 gives -2. Text that is not a number as a whole gives
  // 0: 1a is refused here, although helpIndex accepts 4x.
  for (const Case& c : cases) EXPECT_EQ(Slevel::toInt(c.text), c.value) << c.text;
  // The value lies above the signed range, so it needs the unsigned reader.
  EXPECT_EQ(Slevel::toUint("0xFFFFFFFF"), 0xFFFFFFFFu);
}

}  // namespace
