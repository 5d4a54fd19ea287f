#include "game/board/Snake.h"

#include <gtest/gtest.h>

#include "BoardFixture.h"

namespace {

using SnakeTest = BoardFixture;

// The demo's hand put on a mouse's head: on the head cell's centre, above the
// chain, pressing nothing; it stays when the head moves on and comes along
// when put again.
TEST_F(SnakeTest, TheHandLiesOnTheHeadsCentre) {
  const struct {
    const char* what;
    const char* level;
    BoardRules::RC head, next;
  } cases[] = {
      {"square",
       R"(<level><type value="sq"/><fsizeX value="5"/><fsizeY value="1"/><number value="1"/>
        <pos value="0,1;0,0"/><expos value="0,4"/></level>)",
       {0, 1},
       {0, 2}},
      {"hexagonal",
       R"(<level><type value="hex"/><fsizeX value="4"/><fsizeY value="4"/><number value="1"/>
        <pos value="1,0;0,0"/><expos value="3,3"/></level>)",
       {1, 0},
       {2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    build(c.level);
    Snake& mouse = *board->iSnakeArray[0];
    ASSERT_FALSE(mouse.hand);
    mouse.addHand();
    ASSERT_TRUE(mouse.hand);
    EXPECT_EQ(mouse.getChildAt(mouse.numChildren() - 1), mouse.hand);
    EXPECT_EQ(mouse.hand->numChildren(), 1);  // the picture
    EXPECT_FALSE(mouse.hand->mouseEnabled());
    auto where = [&] { return mouse.hand->localToGlobal({0, 0}); };
    const rt::Point put = centre(c.head.row, c.head.col);
    EXPECT_NEAR(where().x, put.x, 1e-9);
    EXPECT_NEAR(where().y, put.y, 1e-9);

    drag({c.head, c.next});
    frames(20);
    EXPECT_NEAR(where().x, put.x, 1e-9);  // not moved along
    const auto first = mouse.hand;
    mouse.addHand();
    EXPECT_EQ(mouse.hand, first);
    const rt::Point moved = centre(c.next.row, c.next.col);
    EXPECT_NEAR(where().x, moved.x, 1e-9);
    EXPECT_NEAR(where().y, moved.y, 1e-9);

    board->free();
    EXPECT_FALSE(mouse.hand);
    EXPECT_EQ(first->parent(), nullptr);
    board->parent()->removeChild(board.get());
    board.reset();
  }
}

}  // namespace
