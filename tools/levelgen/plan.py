"""What each of the five packs asks for, slot by slot.

Pack 1 teaches one idea at a time: the door, a second mouse, bags, the
hexagonal board, cheese and jars each get a tutorial level (solution shown
at once, with its hint) followed by levels that use the idea, and the pack
ends with levels that combine them. Packs 2 to 5 mix every idea on larger,
more crowded boards with more mice; their levels are ordered by the measured
difficulty afterwards.
"""
from board import Level
from search import Slot

# Hint numbers (helpIndex) of the tutorial texts.
HINT_DOOR, HINT_MICE, HINT_BAGS, HINT_CHEESE, HINT_JARS = 0, 1, 2, 3, 4

# The first level is drawn by hand: one mouse, one drag around two pots.
FIRST = Level("sq", 4, 4, [[(2, 0), (3, 0), (3, 1)]], (0, 3), pots=[(1, 1), (2, 2)], help=True,
              help_index=HINT_DOOR)

PACK1 = [
    None,  # FIRST
    Slot("a second mouse sits in the way: move it aside, then lead the first one out",
         size=(4, 4), length=(2, 3), pots=(1, 3), target=3, exact=True, help_index=HINT_MICE),
    Slot("two mice and three pots; the helper has one way to step aside", size=(4, 4), pots=(2, 4), target=3),
    Slot("a wider room, the helper must move twice", size=(5, 4), length=(2, 4), pots=(3, 5), target=4),
    Slot("a bag on the way: walking into it pushes it", size=(4, 4), pots=(1, 3), bags=1, target=2, exact=True,
         need=("push",), help_index=HINT_BAGS),
    Slot("bag and helper share a corridor", size=(5, 5), length=(2, 4), pots=(4, 7), bags=1, target=4,
         need=("push",), iterations=80),
    Slot("the hexagonal board: six ways out of every cell", grid="hex", size=(4, 4), pots=(1, 3), target=2,
         exact=True, help_index=HINT_DOOR),
    Slot("hex: the helper has to go round", grid="hex", size=(5, 4), pots=(2, 5), target=4),
    Slot("cheese makes the chain longer", size=(4, 4), pots=(1, 3), cheese=1, target=2, exact=True,
         need=("eat",), help_index=HINT_CHEESE),
    Slot("cheese: eat it at the right moment", size=(5, 5), length=(2, 4), pots=(3, 6), cheese=2, target=4,
         need=("eat",)),
    Slot("hex with a bag", grid="hex", size=(5, 5), length=(2, 4), pots=(5, 8), bags=1, target=4,
         need=("push",)),
    Slot("a jar lets one mouse only through", size=(4, 4), pots=(1, 3), jars=1, target=2, exact=True,
         need=("jar",), help_index=HINT_JARS),
    Slot("two jars, two owners", size=(5, 5), length=(2, 4), pots=(3, 6), jars=2, target=4, need=("jar",)),
    Slot("three mice in a small room", size=(5, 5), mice=3, length=(2, 3), pots=(3, 6), target=5),
    Slot("hex cheese", grid="hex", size=(5, 5), mice=3, length=(2, 3), pots=(5, 8), cheese=1, target=5,
         need=("eat",)),
    Slot("hex jar", grid="hex", size=(5, 5), mice=3, length=(2, 3), pots=(5, 8), jars=1, target=5, need=("jar",)),
    Slot("bag and cheese with three mice", size=(5, 5), mice=3, length=(2, 3), pots=(2, 5), bags=1, cheese=1,
         target=5, need=("push",)),
    Slot("three mice on hexagons", grid="hex", size=(5, 5), mice=3, length=(2, 4), pots=(3, 6), target=6),
    Slot("a jar and a bag", size=(5, 5), mice=3, length=(2, 3), pots=(2, 5), bags=1, jars=1, target=6,
         need=("jar", "push")),
    Slot("hex: bag and cheese", grid="hex", size=(5, 5), mice=3, length=(2, 4), pots=(3, 6), bags=1, cheese=1,
         target=6, need=("push",)),
    Slot("everything at once", size=(6, 5), mice=3, length=(2, 4), pots=(4, 7), bags=1, cheese=1, jars=1,
         target=7, need=("jar",)),
]

COMBOS = [(), ("bags",), ("cheese",), ("jars",), ("bags", "cheese"), ("bags", "jars"), ("cheese", "jars"),
          ("bags", "cheese", "jars")]
NEED = {"bags": "push", "cheese": "eat", "jars": "jar"}

# Per pack: board sizes (columns, rows) for square and hex, the share of
# pots, mice counts and the range of target moves.
LATER = {
    2: dict(sq=[(5, 5), (6, 5)], hex=[(5, 5), (6, 5)], mice=[2, 3, 3], pots=(0.24, 0.34), moves=(4, 8)),
    3: dict(sq=[(6, 5), (6, 6)], hex=[(6, 5), (6, 6)], mice=[3, 3, 4], pots=(0.26, 0.36), moves=(6, 11)),
    4: dict(sq=[(6, 6)], hex=[(6, 6)], mice=[3, 4, 4], pots=(0.28, 0.38), moves=(7, 12)),
    5: dict(sq=[(6, 6), (7, 6)], hex=[(6, 6), (7, 6)], mice=[4], pots=(0.30, 0.40), moves=(8, 14)),
}


def later_slots(pack):
    cfg = LATER[pack]
    out = []
    for i in range(21):
        grid = "hex" if ((i + pack) % 3 == 0 if pack == 2 else (i + pack) % 2 == 1) else "sq"
        combo = COMBOS[(i + 3 * pack) % len(COMBOS)]
        size = cfg[grid][i * len(cfg[grid]) // 21]
        cells = size[0] * size[1]
        mice = cfg["mice"][i * len(cfg["mice"]) // 21]
        lo, hi = cfg["moves"]
        target = lo + round((hi - lo) * i / 20)
        extra = 0.06 if grid == "hex" else 0.0  # six neighbours leave more room: crowd hex boards more
        pots = (int(cells * (cfg["pots"][0] + extra)), int(cells * (cfg["pots"][1] + extra)))
        need = tuple(NEED[c] for c in combo[:1])
        idea = (f"{mice} mice on a {size[0]}x{size[1]} {'hexagonal' if grid == 'hex' else 'square'} board"
                + (" with " + " and ".join(combo) if combo else ", pots only"))
        length = (2, 4) if pack == 2 else (3, 4)  # longer chains crowd the later boards
        out.append(Slot(idea, grid=grid, size=size, mice=mice, length=length, pots=pots,
                        bags=("bags" in combo) * (1 + (pack >= 4 and i % 2 == 0)),
                        cheese=("cheese" in combo) * (1 + (i % 3 == 0)), jars=("jars" in combo) * (1 + (i % 2)),
                        target=target, need=need, iterations=18))
    return out


PACKS = {
    1: dict(unlock=0, food="1, 9, 8, 13, 22, 11", name="kitchen"),
    2: dict(unlock=33, food="0, 12, 15, 23, 10, 26", name="cellar"),
    3: dict(unlock=99, food="30, 14, 24, 28, 16, 7", name="garden"),
    4: dict(unlock=140, food="3, 21, 25, 27, 17, 29", name="market"),
    5: dict(unlock=190, food="6, 20, 18, 19, 4, 5", name="festival"),
}


def stars2(pack, level, stars3):
    """The most moves that still earn two stars."""
    if (pack, level) == (1, 1):
        return 1  # the very first level: one drag, anything else is a detour
    return stars3 + max(1, round(stars3 / 3))
