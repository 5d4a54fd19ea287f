/*
 * Searches the positions of a level for the cheapest way to bring mouse 0 to the exit, counting
 * either moves (runs of steps by one mouse) or single steps. makeBoard turns the setup into lookup
 * tables, and run expands positions kept as fixed-width byte keys in a Table, whose ids also index
 * the parent, how, dist and settled arrays. solveMoves searches by moves, and solve adds a second
 * search by steps. The setup must pass supported first, since cells and counts are stored in
 * single bytes and fixed arrays.
 */
#include "game/board/LevelSolver.h"

#include <algorithm>
#include <cstring>
#include <deque>

namespace {

using RC = BoardRules::RC;
// Differs from every mouse number, as supported allows at most 32 mice, so the first step costs
// one move whichever mouse makes it.
constexpr uint8_t kNone = 0xFF;

// The static board: neighbours, push targets, saucepots, jars.
struct Board {
  int cells = 0;
  int dirs = 4;
  int columns = 0;
  std::vector<int16_t> next;  // [cell * 6 + k]: the neighbour, or -1
  std::vector<int16_t> push;  // [cell * 6 + k]: where a bag in that neighbour goes, or -1
  std::vector<uint8_t> stone;
  std::vector<int16_t> jar;  // jar id, or -1
  int exit = 0;
  int mice = 0;
  int bags = 0;
  int cheese = 0;
  std::vector<uint8_t> cheeseCell;
  int maxSegments = 0;  // all mice together, with every cheese eaten
  int width = 0;        // key bytes, a multiple of 8
  int offLens = 0, offSegs = 0, offBags = 0, offCheese = 0;
};

// A decoded position.
struct Pos {
  uint8_t last = kNone;
  // The array sizes follow the limits in supported: 32 mice, 255 segments, 64 bags, and 255
  // cheeses at one bit each.
  uint8_t len[32];
  uint8_t seg[256];  // all mice's segments, mouse after mouse
  uint8_t bag[64];
  uint8_t cheeseMask[32];
};

// A set of byte keys with linear probing. Ids are given out from 0 in insertion order and a slot
// holds id + 1, so 0 can mean empty. A pointer from key lasts only until the next insert, which
// may reallocate the arena.
class Table {
 public:
  explicit Table(int width) : width_(width) { slots_.assign(1u << 16, 0); }
  uint64_t size() const { return count_; }
  const uint8_t* key(uint32_t id) const { return arena_.data() + static_cast<std::size_t>(id) * width_; }
  // Returns (id, inserted).
  std::pair<uint32_t, bool> insert(const uint8_t* k) {
    // Keeps the slots at most half full, so a probe always meets an empty one and ends: with 65536
    // slots, an insert that finds 32768 keys stored doubles them first.
    if ((count_ + 1) * 2 > slots_.size()) grow();
    std::size_t mask = slots_.size() - 1;
    std::size_t i = hash(k) & mask;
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
    // The stored keys are distinct, so rehashing only looks for a free slot and compares nothing;
    // the ids stay the same.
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
  b.cells = s.columns * s.rows;
  b.dirs = s.grid == BoardRules::Grid::Square ? 4 : 6;
  b.next.assign(b.cells * 6, -1);
  b.push.assign(b.cells * 6, -1);
  auto index = [&](RC c) -> int16_t {
    return (c.row >= 0 && c.row < s.rows && c.col >= 0 && c.col < s.columns) ? static_cast<int16_t>(c.row * s.columns + c.col) : -1;
  };
  for (int r = 0; r < s.rows; ++r) {
    for (int c = 0; c < s.columns; ++c) {
      RC cand[6];
      int n = BoardRules::neighbourCandidates(s.grid, r, c, cand);
      for (int k = 0; k < n; ++k) {
        b.next[(r * s.columns + c) * 6 + k] = index(cand[k]);
        b.push[(r * s.columns + c) * 6 + k] = index(BoardRules::pushTarget(s.grid, {r, c}, cand[k]));
      }
    }
  }
  b.stone.assign(b.cells, 0);
  b.jar.assign(b.cells, -1);
  for (RC st : s.stones) b.stone[index(st)] = 1;
  // An id outside 0..30000 becomes 30000, which no mouse has, so that jar blocks every mouse and
  // is not mistaken for -1, no jar.
  for (const auto& g : s.gates) b.jar[index(g.at)] = static_cast<int16_t>(g.id < 0 || g.id > 30000 ? 30000 : g.id);
  b.exit = index(s.exit);
  b.mice = static_cast<int>(s.mice.size());
  b.bags = static_cast<int>(s.bags.size());
  b.cheese = static_cast<int>(s.cheese.size());
  for (RC c : s.cheese) b.cheeseCell.push_back(static_cast<uint8_t>(index(c)));
  b.maxSegments = b.cheese;
  for (const auto& m : s.mice) b.maxSegments += static_cast<int>(m.size());
  b.offLens = 1;
  b.offSegs = b.offLens + b.mice;
  b.offBags = b.offSegs + b.maxSegments;
  b.offCheese = b.offBags + b.bags;
  // Two mice of 3 segments, 1 bag and 2 cheeses: maxSegments is 8, the offsets are 1, 3, 11 and
  // 12, the cheese takes one byte, and 13 bytes round up to 16.
  b.width = (b.offCheese + (b.cheese + 7) / 8 + 7) / 8 * 8;
  return b;
}

void encode(const Board& b, const Pos& p, bool withLast, uint8_t* k) {
  // Clears the bytes behind the last segment and the padding, so that equal positions give
  // identical keys.
  std::memset(k, 0, b.width);
  // Without withLast, positions that differ only in who moved last share one key.
  k[0] = withLast ? p.last : 0;
  int total = 0;
  for (int m = 0; m < b.mice; ++m) {
    k[b.offLens + m] = p.len[m];
    total += p.len[m];
  }
  std::memcpy(k + b.offSegs, p.seg, total);
  std::memcpy(k + b.offBags, p.bag, b.bags);
  std::memcpy(k + b.offCheese, p.cheeseMask, (b.cheese + 7) / 8);
}

void decode(const Board& b, const uint8_t* k, Pos& p) {
  p.last = k[0];
  int total = 0;
  for (int m = 0; m < b.mice; ++m) {
    p.len[m] = k[b.offLens + m];
    total += p.len[m];
  }
  std::memcpy(p.seg, k + b.offSegs, total);
  std::memcpy(p.bag, k + b.offBags, b.bags);
  std::memcpy(p.cheeseMask, k + b.offCheese, (b.cheese + 7) / 8);
}

enum Occ : uint8_t { kFree = 0, kSegment = 1, kBag = 2, kCheese = 3 };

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

  Pos start;
  start.last = kNone;
  int at = 0;
  for (int m = 0; m < b.mice; ++m) {
    start.len[m] = static_cast<uint8_t>(s.mice[m].size());
    for (RC c : s.mice[m]) start.seg[at++] = static_cast<uint8_t>(c.row * b.columns + c.col);
  }
  for (int i = 0; i < b.bags; ++i) start.bag[i] = static_cast<uint8_t>(s.bags[i].row * b.columns + s.bags[i].col);
  // Bags are interchangeable: sorting gives one key to positions that differ only in which bag
  // stands where.
  std::sort(start.bag, start.bag + b.bags);
  std::memset(start.cheeseMask, 0, sizeof start.cheeseMask);
  for (int i = 0; i < b.cheese; ++i) start.cheeseMask[i / 8] |= static_cast<uint8_t>(1u << (i % 8));

  std::vector<uint8_t> key(b.width);
  encode(b, start, withLast, key.data());
  table.insert(key.data());
  parent.push_back(UINT32_MAX);
  how.push_back(0);
  dist.push_back(0);
  settled.push_back(0);

  std::deque<uint32_t> queue{0};
  uint32_t bestCost = UINT32_MAX, bestFrom = 0;
  uint16_t bestHow = 0;
  std::vector<uint8_t> occ(b.cells, kFree);
  Pos p, q;
  int starts[33];

  while (!queue.empty()) {
    const uint32_t u = queue.front();
    queue.pop_front();
    // A position queued again at a lower cost leaves its older entry behind, which is skipped
    // here.
    if (settled[u]) continue;
    // Positions leave the queue in order of cost, so nothing still waiting can beat the exit
    // already found.
    if (dist[u] >= bestCost) break;
    settled[u] = 1;
    decode(b, table.key(u), p);
    std::fill(occ.begin(), occ.end(), kFree);
    int total = 0;
    for (int m = 0; m < b.mice; ++m) {
      starts[m] = total;
      total += p.len[m];
    }
    starts[b.mice] = total;
    for (int i = 0; i < total; ++i) occ[p.seg[i]] = kSegment;
    for (int i = 0; i < b.bags; ++i) occ[p.bag[i]] = kBag;
    for (int i = 0; i < b.cheese; ++i)
      if (p.cheeseMask[i / 8] >> (i % 8) & 1) occ[b.cheeseCell[i]] = kCheese;

    for (int m = 0; m < b.mice; ++m) {
      // Id 0 is the starting position. In the search by moves its last is kNone, which no later
      // key has, so returning to the same layout is not bound by firstMouse.
      if (u == 0 && firstMouse >= 0 && m != firstMouse) continue;
      const int head = p.seg[starts[m]];
      const uint32_t w = withLast ? (p.last == m ? 0 : 1) : 1;
      for (int k = 0; k < b.dirs; ++k) {
        const int c = b.next[head * 6 + k];
        // Occupancy is taken before the step, so a mouse's own tail cell blocks it too, even
        // though the tail would move on.
        if (c < 0 || occ[c] == kSegment || b.stone[c]) continue;
        if (b.jar[c] >= 0 && b.jar[c] != m) continue;
        int pushTo = -1;
        if (occ[c] == kBag) {
          pushTo = b.push[head * 6 + k];
          // A bag goes only onto an empty cell of the board: a segment, another bag, cheese, a
          // stone or a jar of any id stops the step.
          if (pushTo < 0 || occ[pushTo] != kFree || b.stone[pushTo] || b.jar[pushTo] >= 0) continue;
        }
        // Mouse 2 stepping to cell 13 gives 2 * 256 + 13 = 525; with 5 columns the path later
        // reads it back as mouse 2, row 2, column 3.
        const uint16_t move = static_cast<uint16_t>(m << 8 | c);
        // For the other mice the exit is an ordinary cell. Reaching it does not end the search,
        // because another position at the same cost may get there with w = 0, one move cheaper.
        if (m == 0 && c == b.exit) {
          if (dist[u] + w < bestCost) {
            bestCost = dist[u] + w;
            bestFrom = u;
            bestHow = move;
          }
          continue;
        }
        // The step: copy, grow on cheese, shift the chain, move the bag.
        q.last = static_cast<uint8_t>(m);
        std::memcpy(q.len, p.len, b.mice);
        std::memcpy(q.cheeseMask, p.cheeseMask, (b.cheese + 7) / 8);
        std::memcpy(q.bag, p.bag, b.bags);
        int o = 0;
        for (int mm = 0; mm < b.mice; ++mm) {
          const uint8_t* src = p.seg + starts[mm];
          const int len = p.len[mm];
          if (mm != m) {
            std::memcpy(q.seg + o, src, len);
            o += len;
            continue;
          }
          const bool eats = occ[c] == kCheese;
          // The new cell becomes the head and the old chain shifts back by one: 7, 6, 5 stepping
          // to 8 becomes 8, 7, 6, or 8, 7, 6, 5 when it eats, which keeps the old tail.
          q.seg[o] = static_cast<uint8_t>(c);
          std::memcpy(q.seg + o + 1, src, len - 1);
          if (eats) {
            q.seg[o + len] = src[len - 1];
            q.len[mm] = static_cast<uint8_t>(len + 1);
            for (int i = 0; i < b.cheese; ++i)
              if (b.cheeseCell[i] == c) q.cheeseMask[i / 8] &= static_cast<uint8_t>(~(1u << (i % 8)));
          }
          o += q.len[mm];
        }
        if (pushTo >= 0) {
          for (int i = 0; i < b.bags; ++i)
            if (q.bag[i] == c) q.bag[i] = static_cast<uint8_t>(pushTo);
          // The moved bag may now be out of order, and the key relies on sorted bags.
          std::sort(q.bag, q.bag + b.bags);
        }
        encode(b, q, withLast, key.data());
        auto [v, fresh] = table.insert(key.data());
        const uint32_t d = dist[u] + w;
        // A new id equals the current length of the four arrays, so they must all grow together
        // here.
        if (fresh) {
          parent.push_back(u);
          how.push_back(move);
          dist.push_back(d);
          settled.push_back(0);
          // Gives up even when an exit has been found, since a cheaper one may remain; the cost
          // stays -1.
          if (table.size() > maxStates) {
            out.states = table.size();
            return out;  // budget spent: unknown
          }
        } else if (settled[v] || d >= dist[v]) {
          continue;
        } else {
          // Reached only in the search by moves; with equal step costs the first visit is already
          // the cheapest.
          dist[v] = d;
          parent[v] = u;
          how[v] = move;
        }
        // Free steps go to the front, to be expanded at the current cost, and the others to the
        // back; this keeps the queue ordered by cost.
        if (w == 0) queue.push_front(v); else queue.push_back(v);
      }
    }
  }
  out.states = table.size();
  // Every reachable position has been tried. With firstMouse set, this rules out only solutions
  // that begin with that mouse.
  if (bestCost == UINT32_MAX) {
    out.status = LevelSolver::Status::Unsolvable;
    return out;
  }
  out.status = LevelSolver::Status::Solved;
  out.cost = static_cast<int>(bestCost);
  // The step onto the exit is not stored as a position, so bestHow opens the list; the parent
  // links then lead back to the start, and the reversal puts the steps in playing order.
  std::vector<uint16_t> moves{bestHow};
  for (uint32_t v = bestFrom; parent[v] != UINT32_MAX; v = parent[v]) moves.push_back(how[v]);
  std::reverse(moves.begin(), moves.end());
  for (uint16_t mv : moves) out.path.push_back({mv >> 8, (mv & 0xFF) / b.columns, (mv & 0xFF) % b.columns});
  return out;
}

bool supported(const BoardRules::Setup& s) {
  // Each cheese eaten adds a segment, so cheeses count towards the limit: mice of 100 and 150
  // segments with 6 cheeses make 256 and are refused.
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

LevelSolver::Result LevelSolver::solve(const BoardRules::Setup& setup, uint64_t maxStates) {
  Result r = solveMoves(setup, maxStates);
  if (r.status != Status::Solved) return r;
  // This search gets the full maxStates again, so the summed states can exceed the limit given.
  Search steps = run(makeBoard(setup), setup, false, maxStates);
  r.states += steps.states;
  if (steps.status != Status::Solved) {
    r.status = Status::Unknown;  // cannot be unsolvable once a solution is known
    return r;
  }
  // The solution returned is still the one with the fewest moves, so it may take more steps than
  // minSteps.
  r.minSteps = steps.cost;
  return r;
}
