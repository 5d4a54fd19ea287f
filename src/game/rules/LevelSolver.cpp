/*
 * Finds the cheapest way to bring mouse 0's head onto the exit by searching positions, first by
 * moves, where a run of steps by one mouse counts once, then by single steps. Each position is
 * packed into a fixed-width byte key, and a hash table numbers the distinct keys; those numbers
 * index the search's bookkeeping vectors. One board is set from a key, stepped through the rules,
 * encoded again and put back for the next try. The solution is read by following parent numbers
 * back from the winning step.
 */
#include "game/rules/LevelSolver.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace {

using RC = BoardRules::RC;
constexpr uint8_t kNone = 0xFF;

// The level's shape as the position keys need it.
struct Board {
  int columns = 0;
  int mice = 0;
  int bags = 0;
  int cheese = 0;
  int width = 0;  // key bytes, a multiple of 8
  // Byte 0 is the last mouse; lengths, segment cells, sorted bag cells and cheese bits follow from
  // these offsets.
  int offLens = 0, offSegs = 0, offBags = 0, offCheese = 0;
};

// Open-addressing hash set of keys. Ids count up from 0 in order of insertion and never change, so
// the search can keep its data per position in plain vectors.
class Table {
 public:
  explicit Table(int width) : width_(width) { slots_.assign(1u << 16, 0); }
  uint64_t size() const { return count_; }
  // The pointer holds only until the next insert, which may move the arena.
  const uint8_t* key(uint32_t id) const { return arena_.data() + static_cast<std::size_t>(id) * width_; }
  // Returns (id, inserted).
  std::pair<uint32_t, bool> insert(const uint8_t* k) {
    // Keeping at least half the slots empty guarantees that the probe below meets a free one and
    // ends.
    if ((count_ + 1) * 2 > slots_.size()) grow();
    std::size_t mask = slots_.size() - 1;
    std::size_t i = hash(k) & mask;
    // A slot holds id + 1, so that 0 can mean empty.
    while (uint32_t s = slots_[i]) {
      if (std::memcmp(key(s - 1), k, width_) == 0) return {s - 1, false};
      i = (i + 1) & mask;
    }
    uint32_t id = static_cast<uint32_t>(count_++);
    arena_.insert(arena_.end(), k, k + width_);
    slots_[i] = id + 1;
    return {id, true};
  }

 private:
  uint64_t hash(const uint8_t* k) const {
    uint64_t h = 0x9E3779B97F4A7C15ull;
    // Reads eight bytes at a time, which is why the key width must be a multiple of 8.
    for (int i = 0; i < width_; i += 8) {
      uint64_t w;
      std::memcpy(&w, k + i, 8);
      h ^= w;
      h *= 0xBF58476D1CE4E5B9ull;
      h ^= h >> 31;
    }
    return h;
  }
  void grow() {
    std::vector<uint32_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    std::size_t mask = slots_.size() - 1;
    // Stored keys are all different, so each goes to the first free slot without a comparison; the
    // slot count stays a power of two, as the mask needs.
    for (uint32_t s : old) {
      if (!s) continue;
      std::size_t i = hash(key(s - 1)) & mask;
      while (slots_[i]) i = (i + 1) & mask;
      slots_[i] = s;
    }
  }
  int width_;
  uint64_t count_ = 0;
  std::vector<uint32_t> slots_;
  std::vector<uint8_t> arena_;
};

Board makeBoard(const BoardRules::Setup& s) {
  Board b;
  b.columns = s.columns;
  b.mice = static_cast<int>(s.mice.size());
  b.bags = static_cast<int>(s.bags.size());
  b.cheese = static_cast<int>(s.cheese.size());
  int maxSegments = b.cheese;  // all mice together, with every cheese eaten
  for (const auto& m : s.mice) maxSegments += static_cast<int>(m.size());
  b.offLens = 1;
  b.offSegs = b.offLens + b.mice;
  b.offBags = b.offSegs + maxSegments;
  b.offCheese = b.offBags + b.bags;
  // Cheese bits are rounded up to bytes, then the whole to 8: offCheese 20 with 3 cheeses needs 21
  // bytes and gets 24.
  b.width = (b.offCheese + (b.cheese + 7) / 8 + 7) / 8 * 8;
  return b;
}

// The key of the rules' position: the last mouse (when moves are counted),
// every mouse's length and cells, the bags' cells sorted, a bit per cheese.
void encode(const Board& b, const BoardRules& rules, uint8_t last, uint8_t* k) {
  // Unused segment bytes and padding must be zero, because keys are compared and hashed over their
  // full width.
  std::memset(k, 0, b.width);
  k[0] = last;
  uint8_t* seg = k + b.offSegs;
  for (int m = 0; m < b.mice; ++m) {
    const auto& tail = rules.Tail(m);
    k[b.offLens + m] = static_cast<uint8_t>(tail.size());
    // Segments are packed without gaps, and the lengths tell decode where each mouse ends. With 7
    // columns, cell (2,3) is stored as 17.
    for (RC c : tail) *seg++ = static_cast<uint8_t>(c.row * b.columns + c.col);
  }
  uint8_t* bag = k + b.offBags;
  for (int i = 0; i < b.bags; ++i) bag[i] = static_cast<uint8_t>(rules.bags()[i].row * b.columns + rules.bags()[i].col);
  // Sorting gives positions that differ only in which bag stands where the same key, so they are
  // searched once.
  std::sort(bag, bag + b.bags);
  for (int i = 0; i < b.cheese; ++i)
    if (rules.cheeseOnBoard(i)) k[b.offCheese + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
}

// Sets the rules' board to the position of a key. Bags are alike, so bag i
// takes the i-th cell of the sorted list.
void decode(const Board& b, const uint8_t* k, BoardRules& rules, std::vector<RC>& tail) {
  const uint8_t* seg = k + b.offSegs;
  for (int m = 0; m < b.mice; ++m) {
    tail.resize(k[b.offLens + m]);
    for (RC& c : tail) {
      c = {*seg / b.columns, *seg % b.columns};
      ++seg;
    }
    rules.setTail(m, tail);
  }
  const uint8_t* bag = k + b.offBags;
  for (int i = 0; i < b.bags; ++i) rules.placeBag(i, {bag[i] / b.columns, bag[i] % b.columns});
  for (int i = 0; i < b.cheese; ++i) rules.setCheese(i, k[b.offCheese + i / 8] >> (i % 8) & 1);
}

struct Search {
  LevelSolver::Status status = LevelSolver::Status::Unknown;
  int cost = -1;
  uint64_t states = 0;
  std::vector<BoardRules::RecordStep> path;
};

// withLast: the 0-1 search over (position, last mouse) for moves; otherwise
// plain BFS over positions for steps.
// firstMouse: when not -1, the first step is that mouse's.
Search run(const Board& b, const BoardRules::Setup& s, bool withLast, uint64_t maxStates, int firstMouse = -1) {
  Search out;
  Table table(b.width);
  std::vector<uint32_t> parent;
  std::vector<uint16_t> how;  // mouse << 8 | cell
  std::vector<uint32_t> dist;
  std::vector<uint8_t> settled;

  // One board the search moves about: set to each position it expands, then
  // each step is made on it through the rules and taken back.
  BoardRules rules(s);
  std::vector<uint8_t> key(b.width);
  // kNone equals no mouse index, so the first step of any mouse costs a move.
  encode(b, rules, withLast ? kNone : 0, key.data());
  table.insert(key.data());
  parent.push_back(UINT32_MAX);
  how.push_back(0);
  dist.push_back(0);
  settled.push_back(0);

  std::deque<uint32_t> queue{0};
  uint32_t bestCost = UINT32_MAX, bestFrom = 0;
  uint16_t bestHow = 0;
  std::vector<RC> tail, before;

  while (!queue.empty()) {
    const uint32_t u = queue.front();
    queue.pop_front();
    // A position is queued again whenever its cost drops, so older entries turn up after it is
    // settled.
    if (settled[u]) continue;
    // The queue runs in order of cost, so nothing still waiting can beat the win already found.
    if (dist[u] >= bestCost) break;
    settled[u] = 1;
    const uint8_t last = table.key(u)[0];
    decode(b, table.key(u), rules, tail);

    for (int m = 0; m < b.mice; ++m) {
      if (u == 0 && firstMouse >= 0 && m != firstMouse) continue;
      // Steps by mice 0, 0, 1, 0 cost 1, 0, 1, 1: three moves, but four when steps are counted.
      const uint32_t w = withLast ? (last == m ? 0 : 1) : 1;
      // A copy, since step changes the chain: it supplies the head for every candidate and
      // restores the chain afterwards.
      before = rules.Tail(m);
      RC cand[6];
      const int n = BoardRules::neighbourCandidates(rules.grid(), before[0].row, before[0].col, cand);
      for (int k = 0; k < n; ++k) {
        const RC c = cand[k];
        const BoardRules::StepResult r = rules.step(m, c);
        if (!r.moved) continue;
        // Mouse 1 into cell 17 becomes 273; the path at the end splits it again.
        const uint16_t move = static_cast<uint16_t>(m << 8 | (c.row * b.columns + c.col));
        const bool won = m == 0 && rules.exitReached();
        if (won) {
          if (dist[u] + w < bestCost) {
            bestCost = dist[u] + w;
            bestFrom = u;
            bestHow = move;
          }
        } else {
          encode(b, rules, withLast ? static_cast<uint8_t>(m) : 0, key.data());
        }
        // Taken back only after encoding, which needs the position after the step. Restoring the
        // chain also removes a grown segment.
        rules.setTail(m, before);
        if (r.bag >= 0) rules.placeBag(r.bag, r.bagFrom);
        if (r.cheese >= 0) rules.setCheese(r.cheese, true);
        if (won) continue;  // the winning position is never expanded
        auto [v, fresh] = table.insert(key.data());
        const uint32_t d = dist[u] + w;
        if (fresh) {
          parent.push_back(u);
          how.push_back(move);
          dist.push_back(d);
          settled.push_back(0);
          // The budget counts stored positions, the start included. Running out leaves the status
          // Unknown even if some win was already found, as a cheaper one could remain.
          if (table.size() > maxStates) {
            out.states = table.size();
            return out;  // budget spent: unknown
          }
        } else if (settled[v] || d >= dist[v]) {
          continue;
        } else {
          dist[v] = d;
          parent[v] = u;
          how[v] = move;
        }
        // Free steps go to the front and paid ones to the back, which keeps the queue in order of
        // cost.
        if (w == 0)
          queue.push_front(v);
        else
          queue.push_back(v);
      }
    }
  }
  out.states = table.size();
  // Every reachable position was tried without a win; when firstMouse is set, this speaks only for
  // solutions that mouse opens.
  if (bestCost == UINT32_MAX) {
    out.status = LevelSolver::Status::Unsolvable;
    return out;
  }
  out.status = LevelSolver::Status::Solved;
  out.cost = static_cast<int>(bestCost);
  std::vector<uint16_t> moves{bestHow};
  // Collects moves from the win back to the start, whose own how entry is no move and is left out,
  // then reverses them.
  for (uint32_t v = bestFrom; parent[v] != UINT32_MAX; v = parent[v]) moves.push_back(how[v]);
  std::reverse(moves.begin(), moves.end());
  for (uint16_t mv : moves) out.path.push_back({mv >> 8, (mv & 0xFF) / b.columns, (mv & 0xFF) % b.columns});
  return out;
}

bool supported(const BoardRules::Setup& s) {
  // Counts each cheese as a segment already grown, so the limit of 255 keeps every chain length
  // within its key byte.
  int segments = static_cast<int>(s.cheese.size());
  for (const auto& m : s.mice) {
    if (m.size() < 2) return false;
    segments += static_cast<int>(m.size());
  }
  const int cells = s.columns * s.rows;
  return cells > 0 && cells <= LevelSolver::kMaxCells && !s.mice.empty() && s.mice.size() <= 32 && segments <= 255 &&
         s.bags.size() <= 64 && s.cheese.size() <= 255;
}

}  // namespace

LevelSolver::Result LevelSolver::solveMoves(const BoardRules::Setup& setup, uint64_t maxStates, int firstMouse) {
  Result r;
  if (!supported(setup)) {
    r.status = Status::Unsupported;
    return r;
  }
  Board b = makeBoard(setup);
  Search moves = run(b, setup, true, maxStates, firstMouse);
  r.status = moves.status;
  r.states = moves.states;
  r.minMoves = moves.cost;
  r.solution = std::move(moves.path);
  return r;
}

// Searches twice, because a solution with the fewest moves need not have the fewest steps. The
// budget applies to each search separately, states adds both up, and solution stays the one found
// by moves. If the second search runs out, minMoves and solution remain filled although the status
// is Unknown.
LevelSolver::Result LevelSolver::solve(const BoardRules::Setup& setup, uint64_t maxStates) {
  Result r = solveMoves(setup, maxStates);
  if (r.status != Status::Solved) return r;
  Search steps = run(makeBoard(setup), setup, false, maxStates);
  r.states += steps.states;
  if (steps.status != Status::Solved) {
    r.status = Status::Unknown;  // cannot be unsolvable once a solution is known
    return r;
  }
  r.minSteps = steps.cost;
  return r;
}
