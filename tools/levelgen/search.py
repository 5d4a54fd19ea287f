"""Random levels and a hill climb on them, scored by the level tool.

A slot asks for a board (type and size), a number of mice and of each piece,
a target number of moves and the ideas its stored solution must show (a bag
pushed, cheese eaten, a jar passed). Candidates are made at random, then
mutated; each batch of candidates is written to a scratch pack file and
solved by `gnawbright-levels solve`, whose fewest moves, fewest steps and
positions searched give the score.
"""
import json
import math
import os
import random
import subprocess
import tempfile
from dataclasses import dataclass, field, replace

from board import Level, level_xml, pack_xml, runs


@dataclass
class Slot:
    idea: str  # the designer's note on what the level is about
    grid: str = "sq"
    size: tuple = (5, 5)  # columns, rows
    mice: int = 2
    length: tuple = (2, 3)  # chain cells per mouse, head included
    pots: tuple = (0, 3)
    bags: int = 0
    cheese: int = 0
    jars: int = 0
    target: int = 3  # fewest moves wanted
    exact: bool = False  # tutorial: exactly `target` moves, as few steps as possible
    need: tuple = ()  # "push", "eat", "jar"
    help_index: int = -1  # tutorial hint, -1 for none
    long_mouse0: int = 0  # minimum chain of mouse 0
    iterations: int = 60


@dataclass
class Found:
    level: Level
    moves: int
    steps: int
    states: int
    solution: list
    score: float
    usage: dict = field(default_factory=dict)


def free_cells(lv, rng, avoid=()):
    occ = lv.occupied() | set(avoid)
    cells = [c for c in lv.cells() if c not in occ]
    rng.shuffle(cells)
    return cells


def walk(lv, rng, length, occ, tool):
    """A chain of `length` neighbouring free cells, head first, or None."""
    starts = [c for c in lv.cells() if c not in occ]
    rng.shuffle(starts)
    for head in starts[:20]:
        chain = [head]
        while len(chain) < length:
            nxt = [c for c in tool.neighbours(lv, chain[-1]) if c not in occ and c not in chain]
            if not nxt:
                break
            chain.append(rng.choice(nxt))
        if len(chain) == length:
            return chain
    return None


def border(lv, cell):
    return cell[0] in (0, lv.rows - 1) or cell[1] in (0, lv.cols - 1)


def random_level(slot, rng, tool):
    cols, rows = slot.size
    for _ in range(200):
        lv = Level(slot.grid, cols, rows, [], (0, 0))
        cells = lv.cells()
        edge = [c for c in cells if border(lv, c)]
        lv.exit = rng.choice(edge if rng.random() < 0.75 else cells)
        ok = True
        for m in range(slot.mice):
            lo, hi = slot.length
            if m == 0:
                lo = max(lo, slot.long_mouse0)
                hi = max(hi, lo)
            chain = walk(lv, rng, rng.randint(lo, hi), lv.occupied() | {lv.exit}, tool)
            if chain is None:
                ok = False
                break
            lv.mice.append(chain)
        if not ok:
            continue
        free = free_cells(lv, rng, [lv.exit])
        pots = rng.randint(*slot.pots)
        if len(free) < pots + slot.bags + slot.cheese + slot.jars + 3:
            continue
        for _ in range(pots):
            lv.pots.append(free.pop())
        for _ in range(slot.bags):
            lv.bags.append(free.pop())
        for _ in range(slot.cheese):
            lv.cheese.append(free.pop())
        for j in range(slot.jars):
            r, c = free.pop()
            lv.jars.append((j % slot.mice if slot.mice > 1 else 0, r, c))
        return lv
    raise RuntimeError("no room for the slot " + slot.idea)


def mutate(lv, slot, rng, tool):
    lv = lv.copy()
    kinds = ["pot", "exit", "mouse", "nudge", "nudge"]
    if slot.pots[1] > 0:
        kinds += ["pot", "pot", "addpot", "delpot"]
    if lv.bags:
        kinds += ["bag", "bag"]
    if lv.cheese:
        kinds += ["cheese"]
    if lv.jars:
        kinds += ["jar", "owner"]
    kind = rng.choice(kinds)
    free = free_cells(lv, rng, [lv.exit])
    if not free:
        return lv
    if kind == "pot" and lv.pots:
        lv.pots[rng.randrange(len(lv.pots))] = free[0]
    elif kind == "addpot" and len(lv.pots) < slot.pots[1]:
        lv.pots.append(free[0])
    elif kind == "delpot" and len(lv.pots) > slot.pots[0]:
        lv.pots.pop(rng.randrange(len(lv.pots)))
    elif kind == "exit":
        occ = lv.occupied()
        spots = [c for c in lv.cells() if c not in occ]
        if spots:
            lv.exit = rng.choice(spots)
    elif kind == "mouse":
        m = rng.randrange(len(lv.mice))
        old = lv.mice[m]
        lv.mice[m] = []
        lo, hi = slot.length
        if m == 0:
            lo = max(lo, slot.long_mouse0)
            hi = max(hi, lo)
        chain = walk(lv, rng, rng.choice([len(old), rng.randint(lo, hi)]), lv.occupied() | {lv.exit}, tool)
        lv.mice[m] = chain or old
    elif kind == "nudge":
        # Walk one mouse a few legal steps onto bare cells: a small change of the position.
        m = rng.randrange(len(lv.mice))
        steps = []
        at = tool.position(lv)
        jars = {(r, c) for _, r, c in lv.jars}
        for _ in range(rng.randint(1, 3)):
            t = [tuple(c) for c in at["targets"][m]]
            t = [c for c in t if c not in lv.bags and c not in lv.cheese and c not in jars and c != lv.exit]
            if not t:
                break
            steps.append((m, *rng.choice(t)))
            at = tool.position(lv, steps)
        lv.mice[m] = [tuple(c) for c in at["mice"][m]]
    elif kind == "bag":
        lv.bags[rng.randrange(len(lv.bags))] = free[0]
    elif kind == "cheese":
        lv.cheese[rng.randrange(len(lv.cheese))] = free[0]
    elif kind == "jar":
        j = rng.randrange(len(lv.jars))
        lv.jars[j] = (lv.jars[j][0], *free[0])
    elif kind == "owner":
        j = rng.randrange(len(lv.jars))
        lv.jars[j] = (rng.randrange(len(lv.mice)), lv.jars[j][1], lv.jars[j][2])
    return lv


class Tool:
    def __init__(self, binary, budget):
        self.binary = binary
        self.budget = budget
        self.player = None  # `gnawbright-levels replay`, kept open once started
        self.near = {}  # (grid, cols, rows, cell): its neighbours, which depend on nothing else

    def ask(self, line):
        """One request line to the replay, its answer as a dict."""
        if self.player is None:
            self.player = subprocess.Popen([self.binary, "replay"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                           text=True, encoding="utf-8", bufsize=1)
        self.player.stdin.write(line + "\n")
        self.player.stdin.flush()
        return json.loads(self.player.stdout.readline())

    def replay(self, level, steps):
        """Plays (mouse, row, col) steps through the game's step rule. Returns the tool's answer: "start" and,
        per step up to the first one that does not move, "moved", "bag", "cheese", "jar" and the "position"
        after it (a position: "mice", "bags", "cheese", "targets" per mouse, "won")."""
        d = self.ask(level_xml(level, steps, indent="").replace("\n", ""))
        if "steps" not in d:
            raise RuntimeError(f"the level tool cannot replay {level}: {d}")
        return d

    def neighbours(self, level, cell):
        """The cells next to `cell` on the level's board, in the order the game tries a head's steps."""
        key = (level.grid, level.cols, level.rows, tuple(cell))
        if key not in self.near:
            d = self.ask(f'<neighbours><type value="{level.grid}"/><fsizeX value="{level.cols}"/>'
                         f'<fsizeY value="{level.rows}"/><cell value="{cell[0]},{cell[1]}"/></neighbours>')
            if "neighbours" not in d:
                raise RuntimeError(f"the level tool gives no neighbours of {cell} on {key[:3]}: {d}")
            self.near[key] = [tuple(c) for c in d["neighbours"]]
        return self.near[key]

    def position(self, level, steps=()):
        """The position after `steps`, or None when one of them does not move."""
        d = self.replay(level, list(steps))
        if any(not s["moved"] for s in d["steps"]):
            return None
        return d["steps"][-1]["position"] if d["steps"] else d["start"]

    def solve(self, levels, first_mouse=None):
        """Solves each level; returns per level a dict or None (unsolved, unknown, invalid).
        With first_mouse, the best route opening with that mouse (no fewest steps)."""
        with tempfile.NamedTemporaryFile("w", suffix=".xml", delete=False, encoding="utf-8") as f:
            f.write(pack_xml(0, "0", "scratch", [(lv, [], "candidate") for lv in levels]))
            path = f.name
        try:
            extra = [] if first_mouse is None else ["--first-mouse", str(first_mouse)]
            out = subprocess.run([self.binary, "solve", path, "--max-states", str(self.budget)] + extra,
                                 capture_output=True, text=True).stdout
        finally:
            os.unlink(path)
        res = [None] * len(levels)
        for line in out.splitlines():
            d = json.loads(line)
            if "minMoves" in d:
                res[d["level"]] = d
        return res


def usage_of(lv, solution, tool):
    """What a winning solution does: bags pushed, cheese eaten, jar steps; None when it does not win."""
    d = tool.replay(lv, solution)
    steps = d["steps"]
    if any(not s["moved"] for s in steps) or not (steps[-1]["position"] if steps else d["start"])["won"]:
        return None
    return {"push": sum(s["bag"] >= 0 for s in steps), "eat": sum(s["cheese"] >= 0 for s in steps),
            "jar": sum(s["jar"] for s in steps)}


def score(slot, lv, d, tool):
    if d is None:
        return None
    sol = [tuple(s) for s in d["solution"]]
    use = usage_of(lv, sol, tool)
    if use is None or any(use[n] == 0 for n in slot.need):
        return None
    moves, steps, states = d["minMoves"], d["minSteps"], d["states"]
    if slot.exact:
        if moves != slot.target:
            return -1000.0 * abs(moves - slot.target) - steps - 1e6, use
        return -10.0 * steps - len(sol) - math.log2(states + 1), use
    if moves < 2 and slot.target >= 2:
        return None
    s = 1000.0 * min(moves, slot.target) + 6.0 * min(steps, 60) + 25.0 * math.log2(states + 1)
    if moves > slot.target + 2:
        s -= 400.0 * (moves - slot.target - 2)  # keep the slot near its place in the curve
    return s, use


def climb(slot, tool, seed, batch=12):
    rng = random.Random(seed)
    best = None
    pool = [random_level(slot, rng, tool) for _ in range(batch * 3)]
    for it in range(slot.iterations):
        for lv, d in zip(pool, tool.solve(pool)):
            sc = score(slot, lv, d, tool)
            if sc is None:
                continue
            s, use = sc
            if best is None or s > best.score:
                best = Found(lv, d["minMoves"], d["minSteps"], d["states"], [tuple(x) for x in d["solution"]], s, use)
        done = best is not None and (best.moves >= slot.target if not slot.exact else
                                     best.moves == slot.target and it >= 8)
        if done and it >= 6:
            break
        if best is None:
            if it % 4 == 3:  # nothing solvable within the budget yet: crowd the board more
                slot = replace(slot, pots=(slot.pots[0] + 2, slot.pots[1] + 2))
            pool = [random_level(slot, rng, tool) for _ in range(batch)]
        else:
            pool = [mutate(best.level, slot, rng, tool) for _ in range(batch - 4)] + \
                   [random_level(slot, rng, tool) for _ in range(4)]
            # Two mutations in a row now and then, to leave a local top.
            pool += [mutate(mutate(best.level, slot, rng, tool), slot, rng, tool) for _ in range(4)]
    if best is None:
        raise RuntimeError(f"nothing found for {slot.idea}")
    assert runs(best.solution) == best.moves
    return best
