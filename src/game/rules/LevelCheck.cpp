/*
 * Turns a parsed level into a board setup, or into a list of sentences saying why it cannot be
 * one. Checking gathers faults instead of stopping at the first: type and size come first, then
 * pieces are entered in a map by cell, and the mice are tested last against that map and against
 * each other. Conversion runs this whole check before it copies a position, and goes on only when
 * the list is empty. Jars of mice that are not built are judged apart, since they do not stop a
 * level from being played.
 */
#include "game/rules/LevelCheck.h"

#include <algorithm>
#include <map>

#include "game/board/Slevel.h"

namespace {

std::string cellText(int row, int col) {
  std::string s = "(";
  s.append(std::to_string(row)).append(",").append(std::to_string(col)).append(")");
  return s;
}

}  // namespace

bool LevelCheck::playableSize(int cols, int rows) {
  return cols >= 1 && rows >= 1 && cols <= kMaxSide && rows <= kMaxSide;
}

// Type and size are tested independently, so a level can be told about both at once.
std::vector<std::string> LevelCheck::validateBoard(const Slevel& level) {
  std::vector<std::string> errors;
  const std::string& type = level.LevelType();
  if (type != Slevel::TYPE_SQUARE && type != Slevel::TYPE_HEX)
    errors.push_back("unknown type \"" + type + "\" (expected \"sq\" or \"hex\")");
  const int cols = level.FieldSizeX(), rows = level.FieldSizeY();
  if (!playableSize(cols, rows))
    errors.push_back("board size " + std::to_string(cols) + " x " + std::to_string(rows) +
                     " (columns x rows) is not playable: 1 to " + std::to_string(kMaxSide) + " of each");
  return errors;
}

std::vector<std::string> LevelCheck::validate(const Slevel& level) {
  std::vector<std::string> errors = validateBoard(level);
  auto fail = [&](std::string what) { errors.push_back(std::move(what)); };

  const int cols = level.FieldSizeX(), rows = level.FieldSizeY();
  const bool sized = playableSize(cols, rows);
  // With an unplayable size no cell counts as on the board, so every position tested below is
  // reported as off it and none reaches the maps.
  auto on = [&](int r, int c) { return sized && r >= 0 && r < rows && c >= 0 && c < cols; };

  // What stands on each cell, for the overlap tests: a description per cell.
  std::map<std::pair<int, int>, std::string> pieceAt, segmentAt;
  std::map<std::pair<int, int>, int> gateAt;  // jar id

  // emplace leaves an existing entry alone, so the first piece keeps the cell and a later one is
  // reported as overlapping it. Off-board pieces are not recorded and cause no overlap reports.
  auto placePiece = [&](const std::string& what, int r, int c) {
    if (!on(r, c)) {
      fail(what + " at " + cellText(r, c) + " is off the board");
      return;
    }
    auto [it, fresh] = pieceAt.emplace(std::make_pair(r, c), what);
    if (!fresh) fail(what + " at " + cellText(r, c) + " overlaps " + it->second);
  };

  // The exit is not entered in pieceAt, so a piece or a segment may stand on it without being an
  // overlap.
  if (level.ExitPos().size() < 2) {
    fail("exit has no column (expos needs a row and a column)");
  } else if (!on(level.ExitPos()[0], level.ExitPos()[1])) {
    fail("exit at " + cellText(level.ExitPos()[0], level.ExitPos()[1]) + " is off the board");
  }
  // All pieces must be placed before the mice are checked, because the segment test looks them up
  // in pieceAt.
  for (std::size_t i = 0; i < level.StonePos().size(); ++i)
    placePiece("saucepot " + std::to_string(i), level.StonePos()[i][0], level.StonePos()[i][1]);
  for (std::size_t i = 0; i < level.LittleStonePos().size(); ++i)
    placePiece("bag " + std::to_string(i), level.LittleStonePos()[i][0], level.LittleStonePos()[i][1]);
  for (std::size_t i = 0; i < level.StrawBerryPos().size(); ++i)
    placePiece("cheese " + std::to_string(i), level.StrawBerryPos()[i][0], level.StrawBerryPos()[i][1]);
  for (std::size_t i = 0; i < level.GatePos().size(); ++i) {
    const auto& g = level.GatePos()[i];
    // An unchanged error count shows that the jar got its cell. A jar that lands on a saucepot is
    // not recorded in gateAt, so even its own mouse is then reported as overlapping the saucepot.
    std::size_t before = errors.size();
    placePiece("jar " + std::to_string(i) + " of mouse " + std::to_string(g[0]), g[1], g[2]);
    if (errors.size() == before) gateAt[{g[1], g[2]}] = g[0];
  }

  const int groups = static_cast<int>(level.SnakePos().size());
  const int number = level.SnakeNum();
  if (number < 1) fail("number " + std::to_string(number) + " builds no mouse (at least 1 needed)");
  if (number > groups)
    fail("number " + std::to_string(number) + " is beyond the " + std::to_string(groups) + " mouse group(s) of pos");
  // Clamped so that the loop stays within pos whatever number says: with number 3 and 2 groups the
  // excess is reported above and two mice are still checked. Groups beyond number are ignored.
  const int built = std::max(0, std::min(number, groups));
  for (int m = 0; m < built; ++m) {
    const auto& cells = level.SnakePos()[m];
    const std::string mouse = "mouse " + std::to_string(m);
    if (cells.size() < 2)
      fail(mouse + " has " + std::to_string(cells.size()) + " cell (a head and at least one food needed)");
    for (std::size_t s = 0; s < cells.size(); ++s) {
      const std::string seg = mouse + " segment " + std::to_string(s);
      if (cells[s].size() < 2) {
        fail(seg + " has no column (a cell needs a row and a column)");
        continue;
      }
      const int r = cells[s][0], c = cells[s][1];
      if (!on(r, c)) {
        fail(seg + " at " + cellText(r, c) + " is off the board");
        continue;
      }
      // A segment that shares a cell with another is still tested against the pieces below, so one
      // cell can yield two reports.
      auto [it, fresh] = segmentAt.emplace(std::make_pair(r, c), seg);
      if (!fresh) fail(seg + " at " + cellText(r, c) + " overlaps " + it->second);
      auto piece = pieceAt.find({r, c});
      if (piece != pieceAt.end()) {
        // Only the mouse whose id the jar carries may start on it. Saucepots, bags and cheese have
        // no entry in gateAt and therefore always fail here.
        auto gate = gateAt.find({r, c});
        if (gate == gateAt.end() || gate->second != m)
          fail(seg + " at " + cellText(r, c) + " overlaps " + piece->second);
      }
    }
  }

  // Every entry is tested, whatever the number of mice or segments that are built.
  for (std::size_t i = 0; i < level.indexImage.size(); ++i) {
    const int f = level.indexImage[i];
    if (f < 0 || f > kMaxFood)
      fail("food number " + std::to_string(f) + " (entry " + std::to_string(i) + " of indexImage) is outside 0 to 30");
  }
  return errors;
}

std::vector<std::string> LevelCheck::designFaults(const Slevel& level) {
  std::vector<std::string> faults;
  // Same clamp as in validate: with number 2 and 3 groups, mice 0 and 1 are built, so a jar of
  // mouse 2 is a fault although a third group exists.
  const int built = std::max(0, std::min<int>(level.SnakeNum(), static_cast<int>(level.SnakePos().size())));
  for (std::size_t i = 0; i < level.GatePos().size(); ++i) {
    const auto& g = level.GatePos()[i];
    if (g[0] < 0 || g[0] >= built)
      faults.push_back("jar " + std::to_string(i) + " at " + cellText(g[1], g[2]) + " is of mouse " +
                       std::to_string(g[0]) + ", which does not exist (mice 0 to " + std::to_string(built - 1) + ")");
  }
  return faults;
}

std::optional<BoardRules::Setup> LevelCheck::makeSetup(const Slevel& level, std::vector<std::string>* errors) {
  // Must come first: the exit's two indices, the two of each segment and the loop up to SnakeNum()
  // below hold only because validate found nothing.
  std::vector<std::string> problems = validate(level);
  if (!problems.empty()) {
    if (errors) *errors = std::move(problems);
    return std::nullopt;
  }
  BoardRules::Setup s;
  // Anything that is not hex becomes square, which is right only after validate has ruled out
  // other types.
  s.grid = level.LevelType() == Slevel::TYPE_HEX ? BoardRules::Grid::Hex : BoardRules::Grid::Square;
  s.columns = level.FieldSizeX();
  s.rows = level.FieldSizeY();
  s.exit = {level.ExitPos()[0], level.ExitPos()[1]};
  for (const auto& p : level.StonePos()) s.stones.push_back({p[0], p[1]});
  for (const auto& p : level.LittleStonePos()) s.bags.push_back({p[0], p[1]});
  for (const auto& p : level.StrawBerryPos()) s.cheese.push_back({p[0], p[1]});
  // A jar entry is ordered mouse id, row, column.
  for (const auto& g : level.GatePos()) s.gates.push_back({g[0], {g[1], g[2]}});
  for (int m = 0; m < level.SnakeNum(); ++m) {
    std::vector<BoardRules::RC> tail;
    for (const auto& cell : level.SnakePos()[m]) tail.push_back({cell[0], cell[1]});
    s.mice.push_back(std::move(tail));
  }
  // A caller's list from an earlier level is emptied, so after success it never shows stale
  // problems.
  if (errors) errors->clear();
  return s;
}

std::string LevelCheck::refusal(const std::string& where, const std::vector<std::string>& errors) {
  std::string out = "level " + where + " refused:";
  for (std::size_t i = 0; i < errors.size(); ++i) out.append(i ? "; " : " ").append(errors[i]);
  return out;
}
