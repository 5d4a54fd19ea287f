/*
 * Keeps the board in two matching forms, a position list per kind of piece and a list per cell of
 * the pieces on it, and decides and carries out steps on them. A query runs from neighbour
 * candidates through one entry test, which looks at segments, pieces and, for a bag, the cell
 * beyond it; a step applies that same test and then updates both forms together. Segments live in
 * the mice's own chains and are searched there. The direct setters test no rule, so the caller
 * answers for the resulting position.
 */
#include "game/rules/BoardRules.h"

#include <algorithm>

namespace {
// Shared empty list, so that inCell can return a reference for an off-board cell too.
const std::vector<BoardRules::PieceRef> kNoPieces;
}

// Cells come back without a board test; canEnter drops those outside. A square grid leaves out[4]
// and out[5] untouched, so callers must stop at the returned count.
int BoardRules::neighbourCandidates(Grid grid, int r, int c, RC out[6]) {
  if (grid == Grid::Square) {
    out[0] = {r - 1, c};
    out[1] = {r, c + 1};
    out[2] = {r + 1, c};
    out[3] = {r, c - 1};
    return 4;
  }
  // The parity of the column decides which rows the side neighbours have: (2,2) touches (1,3) and
  // (2,3) on its right, while (2,3) touches (2,4) and (3,4).
  if (c % 2 == 0) {
    out[0] = {r - 1, c};
    out[1] = {r - 1, c + 1};
    out[2] = {r, c + 1};
    out[3] = {r + 1, c};
    out[4] = {r, c - 1};
    out[5] = {r - 1, c - 1};
  } else {
    out[0] = {r - 1, c};
    out[1] = {r, c + 1};
    out[2] = {r + 1, c + 1};
    out[3] = {r + 1, c};
    out[4] = {r + 1, c - 1};
    out[5] = {r, c - 1};
  }
  return 6;
}

BoardRules::RC BoardRules::pushTarget(Grid grid, RC head, RC bag) {
  // Mirrors the head through the bag. On a square board head (2,1) and bag (2,2) give (2,3); on a
  // hex board that step runs up-right, and the even bag column corrects the result to (1,3).
  RC t{2 * bag.row - head.row, 2 * bag.col - head.col};
  // Across columns of a hex board the row of the next cell on depends on
  // whether the bag's column sits high (even) or low (odd).
  if (grid == Grid::Hex && head.col != bag.col) t.row += (bag.col % 2 == 0) ? -1 : 1;
  return t;
}

BoardRules::BoardRules(const Setup& s)
    : iCellNumX(s.columns),
      iCellNumY(s.rows),
      grid_(s.grid),
      exit_(s.exit),
      mice_(s.mice),
      stones_(s.stones),
      bags_(s.bags),
      cheese_(s.cheese),
      cheeseOn_(s.cheese.size(), true),
      gates_(s.gates) {
  // A negative product would become a huge size_t, so it is clamped to zero cells.
  inCell_.resize(static_cast<std::size_t>(std::max(0, iCellNumX * iCellNumY)));
  // A piece off the board keeps its place in its kind's list but gets no cell entry.
  auto put = [&](RC at, PieceRef p) {
    if (onBoard(at.row, at.col)) cellList(at.row, at.col).push_back(p);
  };
  for (int i = 0; i < static_cast<int>(stones_.size()); ++i) put(stones_[i], {PieceKind::Stone, i});
  for (int i = 0; i < static_cast<int>(bags_.size()); ++i) put(bags_[i], {PieceKind::LittleStone, i});
  for (int i = 0; i < static_cast<int>(cheese_.size()); ++i) put(cheese_[i], {PieceKind::StrawBerry, i});
  for (int i = 0; i < static_cast<int>(gates_.size()); ++i) put(gates_[i].at, {PieceKind::Gate, i});
}

const std::vector<BoardRules::PieceRef>& BoardRules::inCell(int row, int col) const {
  return onBoard(row, col) ? inCell_[cellIndex(row, col)] : kNoPieces;
}

bool BoardRules::hasPiece(int row, int col, PieceKind kind) const {
  for (const PieceRef& p : inCell(row, col))
    if (p.kind == kind) return true;
  return false;
}

int BoardRules::mouseWithHeadAt(int row, int col) const {
  for (int m = 0; m < mouseCount(); ++m)
    if (!mice_[m].empty() && mice_[m][0] == RC{row, col}) return m;
  return -1;
}

bool BoardRules::segmentAt(int row, int col) const {
  for (const auto& tail : mice_)
    for (const RC& s : tail)
      if (s.row == row && s.col == col) return true;
  return false;
}

bool BoardRules::checkFreeCell(int row, int col) const {
  return !onBoard(row, col) || segmentAt(row, col) || !inCell(row, col).empty();
}

// Cheese passes without a test. An owner of -1, meaning no head at the asking cell, is shut out by
// every jar with an id of 0 or more.
bool BoardRules::canEnter(RC head, int owner, RC c) const {
  if (!onBoard(c.row, c.col) || segmentAt(c.row, c.col)) return false;
  for (const PieceRef& p : inCell(c.row, c.col)) {
    if (p.kind == PieceKind::Stone) return false;
    if (p.kind == PieceKind::LittleStone) {
      // One bag cannot push another: a second bag, a cheese or a jar on the target cell already
      // blocks the step.
      RC t = pushTarget(grid_, head, c);
      if (checkFreeCell(t.row, t.col)) return false;
    }
    if (p.kind == PieceKind::Gate && gates_[p.index].id != owner) return false;
  }
  return true;
}

std::vector<BoardRules::RC> BoardRules::getNearCell(int row, int col) const {
  const int mouse = mouseWithHeadAt(row, col);
  RC cand[6];
  const int n = neighbourCandidates(grid_, row, col, cand);
  std::vector<RC> out;
  for (int i = 0; i < n; ++i)
    if (canEnter({row, col}, mouse, cand[i])) out.push_back(cand[i]);
  return out;
}

std::vector<BoardRules::RC> BoardRules::legalTargets(int mouse) const {
  if (mouse < 0 || mouse >= mouseCount() || mice_[mouse].empty()) return {};
  return getNearCell(mice_[mouse][0].row, mice_[mouse][0].col);
}

bool BoardRules::CheckForPossMove() const {
  for (int m = 0; m < mouseCount(); ++m)
    if (!legalTargets(m).empty()) return true;
  return false;
}

bool BoardRules::exitReached() const { return !mice_.empty() && !mice_[0].empty() && mice_[0][0] == exit_; }

BoardRules::StepResult BoardRules::step(int mouse, RC cell) {
  StepResult r;
  if (mouse < 0 || mouse >= mouseCount() || mice_[mouse].empty()) return r;
  auto& tail = mice_[mouse];
  // The cell must be one of getNearCell's, checked without making the list.
  RC cand[6];
  const int n = neighbourCandidates(grid_, tail[0].row, tail[0].col, cand);
  if (std::find(cand, cand + n, cell) == cand + n ||
      !canEnter(tail[0], mouseWithHeadAt(tail[0].row, tail[0].col), cell))
    return r;
  r.moved = true;
  r.mouse = mouse;
  r.from = tail[0];
  r.to = cell;

  // Works on a copy, because pushing a bag or eating a cheese erases from the cell's own list,
  // which would invalidate a loop over it.
  const std::vector<PieceRef> pieces = inCell(cell.row, cell.col);
  for (const PieceRef& p : pieces) {
    if (p.kind == PieceKind::LittleStone) {
      // The bag moves before the chain, so the next legal targets see it in its new cell.
      RC t = pushTarget(grid_, r.from, cell);
      moveToLogical(p, cell, t);
      r.bag = p.index;
      r.bagFrom = cell;
      r.bagTo = t;
    } else if (p.kind == PieceKind::StrawBerry) {
      auto& list = cellList(cell.row, cell.col);
      list.erase(std::find(list.begin(), list.end(), p));
      // cheese_ keeps the eaten cheese's cell, which is how setCheese can put it back later.
      cheeseOn_[p.index] = false;
      r.cheese = p.index;
    } else if (p.kind == PieceKind::Gate) {
      r.gate = true;
    }
  }
  // Growth: a new last segment on the cell of the current last one, which the
  // shift below leaves to it.
  if (r.cheese >= 0) tail.push_back(tail.back());
  // Runs from the end towards the head so that each segment reads its neighbour's old cell. A
  // chain A, B, C that ate is now A, B, C, C; the shift makes it A, A, B, C, and the new head cell
  // N completes N, A, B, C.
  for (std::size_t i = tail.size() - 1; i > 0; --i) tail[i] = tail[i - 1];
  tail[0] = cell;
  return r;
}

std::vector<std::vector<BoardRules::RC>> BoardRules::moveToExit(int mouse) {
  std::vector<std::vector<RC>> frames;
  auto& tail = mice_[mouse];
  // The head stays put. A chain E, B, C gives E, E, B, then E, E, E twice, so the last frame
  // repeats the one before. An empty chain never enters the loop, so size() - 1 cannot wrap.
  for (std::size_t round = 0; round < tail.size(); ++round) {
    for (std::size_t i = tail.size() - 1; i > 0; --i) tail[i] = tail[i - 1];
    frames.push_back(tail);
  }
  return frames;
}

// Updates the cell lists and the position list together; the two must agree, since pushes are
// decided from the first and undone from the second. No rule is tested, and a piece absent from
// its old cell is still placed.
void BoardRules::moveToLogical(PieceRef piece, RC from, RC to) {
  if (onBoard(from.row, from.col)) {
    auto& list = cellList(from.row, from.col);
    auto it = std::find(list.begin(), list.end(), piece);
    if (it != list.end()) list.erase(it);
  }
  switch (piece.kind) {
    case PieceKind::Stone: stones_[piece.index] = to; break;
    case PieceKind::LittleStone: bags_[piece.index] = to; break;
    case PieceKind::StrawBerry: cheese_[piece.index] = to; break;
    case PieceKind::Gate: gates_[piece.index].at = to; break;
  }
  if (onBoard(to.row, to.col)) cellList(to.row, to.col).push_back(piece);
}

// No cell list needs changing here, because segments are never entered in one.
void BoardRules::setTail(int mouse, const std::vector<RC>& cells) { mice_[mouse] = cells; }

// Two bags may share a cell while several are being placed in turn. The lookup compares the index
// as well as the kind, so the right one is taken out.
void BoardRules::placeBag(int bag, RC at) { moveToLogical({PieceKind::LittleStone, bag}, bags_[bag], at); }

void BoardRules::setCheese(int i, bool on) {
  // Without this return, switching on a cheese that is already there would list it twice in its
  // cell.
  if (cheeseOn_[i] == on) return;
  cheeseOn_[i] = on;
  if (!onBoard(cheese_[i].row, cheese_[i].col)) return;
  auto& list = cellList(cheese_[i].row, cheese_[i].col);
  const PieceRef piece{PieceKind::StrawBerry, i};
  if (on) {
    list.push_back(piece);
  } else if (auto it = std::find(list.begin(), list.end(), piece); it != list.end()) {
    list.erase(it);
  }
}
