"""Beatable stored solutions: for some levels the solution a level ships with
is a sound route a move or two longer than the fewest, so that the player
who finds the shortest way earns the super solution.

A candidate is the best route that opens with another mouse than the
shortest ones do (`gnawbright-levels solve --first-mouse`). It is kept only
when it is sound: it wins at its last step and not before, it never comes
back to a position it has left, and dropping any one of its runs no longer
wins, so none of its moves is a detour that could simply be left out.
"""
from board import runs


def split_runs(steps):
    out = []
    for s in steps:
        if out and out[-1][0][0] == s[0]:
            out[-1].append(s)
        else:
            out.append([s])
    return out


def position(p):
    """A position of the level tool's replay, as a value to compare."""
    cells = lambda cs: tuple(tuple(c) for c in cs)  # noqa: E731
    return (tuple(cells(m) for m in p["mice"]), tuple(sorted(cells(p["bags"]))), tuple(sorted(cells(p["cheese"]))))


def wins_at(level, steps, tool):
    """The number of steps after which mouse 0 is on the exit, or None (an illegal step, or no win)."""
    for i, s in enumerate(tool.replay(level, steps)["steps"]):
        if not s["moved"]:
            return None
        if s["position"]["won"]:
            return i + 1
    return None


def sound(level, route, tool):
    if wins_at(level, route, tool) != len(route):
        return False
    d = tool.replay(level, route)
    seen = {position(d["start"])}
    done = 0
    for run in split_runs(route)[:-1]:
        done += len(run)
        after = position(d["steps"][done - 1]["position"])
        if after in seen:
            return False
        seen.add(after)
    parts = split_runs(route)
    for i in range(len(parts)):
        rest = [s for k, part in enumerate(parts) if k != i for s in part]
        if wins_at(level, rest, tool) is not None:
            return False
    return True


def candidates(level, fewest, tool):
    """Sound routes one or two moves above `fewest`, best first: (moves, steps, opening mouse, route)."""
    out = []
    for mouse in range(len(level.mice)):
        d = tool.solve([level], first_mouse=mouse)[0]
        if d is None:
            continue
        route = [tuple(s) for s in d["solution"]]
        extra = runs(route) - fewest
        if extra in (1, 2) and sound(level, route, tool):
            out.append((runs(route), len(route), mouse, route))
    return sorted(out)


def spread(items, count):
    """`count` items spread evenly through `items` (all of them when there are fewer)."""
    if len(items) <= count:
        return list(items)
    return [items[round(j * (len(items) - 1) / (count - 1))] for j in range(count)]
