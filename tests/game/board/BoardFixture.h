#pragma once
// A headless stage with a board built from a level written inline: frames,
// pointer drags over cells and the board's events counted.
#include <map>
#include <memory>
#include <string>

#include "../../engine/EngineFixture.h"
#include "game/board/Assets.h"
#include "game/board/Cell.h"
#include "game/rules/LevelCheck.h"
#include "game/board/OField.h"
#include "game/board/OFieldGame.h"
#include "game/board/OFieldGameHex.h"
#include "game/board/Snake.h"
#include "game/board/SnakeTail.h"
#include "runtime/io/Xml.h"

class BoardFixture : public EngineFixture {
 protected:
  explicit BoardFixture(int width = 800, int height = 600) : EngineFixture(width, height) {
    Snake::speedMove = 15;
    Assets::clearMouseAnimationCache();
  }
  ~BoardFixture() override {
    if (wrapper) wrapper->free();
    if (board) board->free();
    Assets::clearMouseAnimationCache();
    Snake::speedMove = 15;
  }

  static rt::XmlNode level(const std::string& xml) { return rt::XmlDocument::parse(xml).root(); }

  // The board of `xml` alone on the stage at (0, 0), events counted.
  std::shared_ptr<OFieldGame> build(const std::string& xml) {
    const Slevel lvl(level(xml));
    auto setup = LevelCheck::makeSetup(lvl);
    EXPECT_TRUE(setup.has_value());
    board = lvl.LevelType() == "hex" ? std::shared_ptr<OFieldGame>(OFieldGameHex::create(lvl, *setup))
                                     : OFieldGame::create(lvl, *setup);
    count(*board);
    stage().addChild(board);
    return board;
  }
  // The wrapper of `xml` on the stage, events counted.
  std::shared_ptr<OField> wrap(const std::string& xml) {
    wrapper = OField::create(level(xml));
    count(*wrapper);
    stage().addChild(wrapper);
    return wrapper;
  }
  void count(rt::EventDispatcher& target) {
    for (const char* type : {"play", "win", "deadEnd", "gape"})
      target.addEventListener(type, [this, type](rt::Event&) { ++events[type]; });
  }

  // The centre of cell (row, col) in stage pixels.
  rt::Point centre(int row, int col) const {
    const auto& cell = *board->iCellArray[board->iCellNumX * row + col];
    const bool hex = dynamic_cast<OFieldGameHex*>(board.get()) != nullptr;
    const rt::Point local = hex ? rt::Point{0, 0} : rt::Point{cell.iWidth / 2.0, cell.iHeight / 2.0};
    return cell.localToGlobal(local);
  }
  // Press at the first cell, move through the others, release; `gap` frames after each move.
  void drag(std::initializer_list<BoardRules::RC> cells, int gap = 0) {
    bool first = true;
    for (const auto& c : cells) {
      const rt::Point p = centre(c.row, c.col);
      if (first) {
        platform->pointerDown(p.x, p.y);
        first = false;
      } else {
        platform->pointerMove(p.x, p.y);
      }
      frames(gap);
    }
    const rt::Point p = centre(cells.begin()->row, cells.begin()->col);
    platform->pointerUp(p.x + 10000, p.y);  // anywhere on the stage
  }
  // Where segment i of mouse m stands, as a cell position.
  rt::Point at(int m, int i) const {
    const auto& s = *board->iSnakeArray[m]->Tail()[i];
    return {s.x(), s.y()};
  }

  std::shared_ptr<OFieldGame> board;
  std::shared_ptr<OField> wrapper;
  std::map<std::string, int> events;
};
