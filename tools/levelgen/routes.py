"""Beatable stored solutions: for some levels the solution a level ships with
is a sound route a move or two longer than the fewest, so that the player
who finds the shortest way earns the super solution.

A candidate is the best route that opens with another mouse than the
shortest ones do (`gnawbright-levels solve --first-mouse`). It is kept only
when it is sound: it wins at its last step and not before, it never comes
back to a position it has left, and dropping any one of its runs no longer
wins, so none of its moves is a detour that could simply be left out.
"""
from board import Play, runs


def split_runs(steps):
    out = []
    for s in steps:
        if out and out[-1][0][0] == s[0]:
            out[-1].append(s)
        else:
            out.append([s])
    return out


def position(p):
    return (tuple(tuple(m) for m in p.mice), tuple(sorted(p.bags)), tuple(sorted(p.cheese)))


def wins_at(level, steps):
    """The number of steps after which mouse 0 is on the exit, or None (an illegal step, or no win)."""
    p = Play(level)
    for i, (m, r, c) in enumerate(steps):
        if not p.step(m, (r, c)):
            return None
        if p.won():
            return i + 1
    return None


def sound(level, route):
    if wins_at(level, route) != len(route):
        return False
    p = Play(level)
    seen = {position(p)}
    for run in split_runs(route)[:-1]:
        for m, r, c in run:
            p.step(m, (r, c))
        if position(p) in seen:
            return False
        seen.add(position(p))
    parts = split_runs(route)
    for i in range(len(parts)):
        rest = [s for k, part in enumerate(parts) if k != i for s in part]
        if wins_at(level, rest) is not None:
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
        if extra in (1, 2) and sound(level, route):
            out.append((runs(route), len(route), mouse, route))
    return sorted(out)


def spread(items, count):
    """`count` items spread evenly through `items` (all of them when there are fewer)."""
    if len(items) <= count:
        return list(items)
    return [items[round(j * (len(items) - 1) / (count - 1))] for j in range(count)]
