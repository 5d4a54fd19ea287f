#!/usr/bin/env python3
"""Makes the shipped level packs and their star table.

    python3 tools/levelgen/gen.py BUILD/gnawbright-levels [--packs 1,2] [--jobs 14] [--routes]

Searches every slot of plan.py (seeded, so a rerun gives the same levels),
keeps the results in tools/levelgen/levels.json, then writes
content/global/packs/packFull<N>.xml and content/global/StarsConfig.xml from
that file. With --write-only the search is skipped and the files are written
from levels.json as it stands.

With --routes, levels of packs 2 to 5 are given a beatable stored solution
(routes.py): a sound route one or two moves above the fewest, on
ROUTES_PER_PACK levels of each pack spread through it, kept in levels.json
as "route". A level's stored solution is its route when it has one, else the
fewest-moves solution; stars3 is always the stored solution's count, so a
level with a route can be won with fewer moves, which earns the super
solution.
"""
import argparse
import json
import math
import multiprocessing
import os
import sys
from dataclasses import replace

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from board import Level, pack_xml, runs  # noqa: E402
from plan import FIRST, PACK1, PACKS, later_slots, stars2  # noqa: E402
from routes import candidates, spread  # noqa: E402
from search import Found, Tool, climb, usage_of  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
STORE = os.path.join(HERE, "levels.json")
CACHE = os.path.join(HERE, "cache")  # one file per searched slot, so that a stopped run resumes
BUDGET = 200_000
ROUTE_PACKS = (2, 3, 4, 5)
ROUTES_PER_PACK = 6
ROUTE_BUDGET = 2_000_000


def slots_of(pack):
    return PACK1 if pack == 1 else later_slots(pack)


def work(args):
    binary, pack, i = args
    cached = os.path.join(CACHE, f"p{pack}s{i}.json")
    if os.path.exists(cached):
        with open(cached, encoding="utf-8") as f:
            return json.load(f)
    tool = Tool(binary, BUDGET)
    slot = slots_of(pack)[i]
    if slot is None:
        lv = FIRST.copy()
        d = tool.solve([lv])[0]
        sol = [tuple(s) for s in d["solution"]]
        found = Found(lv, d["minMoves"], d["minSteps"], d["states"], sol, 0, usage_of(lv, sol, tool))
        idea = "the fridge door: drag the mouse round the pots"
    else:
        try:
            found = climb(slot, tool, seed=1000 * pack + i)
        except RuntimeError:
            # Too crowded to be solvable, or too open for the budget: one mouse fewer, fewer pots.
            slot = replace(slot, mice=slot.mice - 1, pots=(max(0, slot.pots[0] - 3), max(0, slot.pots[1] - 3)))
            found = climb(slot, tool, seed=1000 * pack + i + 500)
        found.level.help = slot.help_index >= 0
        found.level.help_index = slot.help_index
        idea = slot.idea
    lv = found.level
    d = dict(pack=pack, slot=i, idea=idea, grid=lv.grid, cols=lv.cols, rows=lv.rows, mice=lv.mice, exit=lv.exit,
                pots=lv.pots, bags=lv.bags, cheese=lv.cheese, jars=lv.jars, help=lv.help, helpIndex=lv.help_index,
                moves=found.moves, steps=found.steps, states=found.states, solution=found.solution,
                usage=found.usage)
    os.makedirs(CACHE, exist_ok=True)
    with open(cached, "w", encoding="utf-8") as f:
        json.dump(d, f)
    return d


def to_level(d):
    t = lambda cells: [tuple(c) for c in cells]  # noqa: E731
    return Level(d["grid"], d["cols"], d["rows"], [t(m) for m in d["mice"]], tuple(d["exit"]), t(d["pots"]),
                 t(d["bags"]), t(d["cheese"]), [tuple(j) for j in d["jars"]], d["help"], d["helpIndex"])


def route_candidates(args):
    binary, d = args
    return d["pack"], d["slot"], candidates(to_level(d), d["moves"], Tool(binary, ROUTE_BUDGET))


def choose_routes(levels, binary, jobs):
    """Gives ROUTES_PER_PACK levels of each of ROUTE_PACKS a beatable stored solution."""
    todo = [(binary, d) for d in levels if d["pack"] in ROUTE_PACKS]
    with multiprocessing.Pool(jobs) as pool:
        found = {(p, i): c for p, i, c in pool.map(route_candidates, todo)}
    for d in levels:
        d.pop("route", None)
    for pack in ROUTE_PACKS:
        rows = ordered(levels, pack)
        # A route may wander; one far longer than the level's own solution makes a tiresome demo.
        fit = [(d, c) for d in rows for c in found[(d["pack"], d["slot"])][:1]
               if c[1] <= 1.5 * len(d["solution"]) + 5]
        for d, (moves, steps, mouse, route) in spread(fit, ROUTES_PER_PACK):
            d["route"] = [list(s) for s in route]
            d["routeOpening"] = mouse
        print(f"pack {pack}: {sum('route' in d for d in rows)} beatable stored solutions of {len(fit)} found", flush=True)


def stored(d):
    """The level's stored solution: its route when it has one."""
    return [tuple(s) for s in d.get("route") or d["solution"]]


def difficulty(d):
    return (d["moves"], d["steps"], d["states"])


def ordered(levels, pack):
    """Play order: pack 1 keeps its teaching order; later packs rise by measured difficulty."""
    rows = sorted((d for d in levels if d["pack"] == pack), key=lambda d: d["slot"])
    if pack != 1:
        rows.sort(key=lambda d: difficulty(d))
    return rows


def note(pack, n, d, tool):
    parts = [f"{pack}-{n}: {d['idea']}."]
    if d["help"]:
        parts.append(f"Tutorial, hint {d['helpIndex'] + 1}.")
    use = usage_of(to_level(d), stored(d), tool) if "route" in d else d["usage"]  # what the stored solution does
    did = [f"{use[k]} {w}" for k, w in (("push", "push"), ("eat", "cheese eaten"), ("jar", "jar steps")) if use[k]]
    parts.append(f"Fewest moves {d['moves']}, fewest steps {d['steps']}, {d['states']} positions searched"
                 + (f"; the solution makes {', '.join(did)}" if did else "") + ".")
    if "route" in d:
        parts.append(f"The stored solution opens with mouse {d['routeOpening']} and takes {runs(stored(d))} moves: "
                     f"{d['moves']} earn the super solution.")
    return " ".join(parts)


def write(levels, tool):
    stars = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Star bounds per level: stars3 is the move count of the level's stored solution, which on",
             "     some levels of packs 2 to 5 is a move or two above the fewest the level tool finds, so that",
             "     fewer moves earn the super solution; stars2 is the most moves that still earn two stars.",
             "     Made by tools/levelgen/gen.py together with the packs. -->", "<root>", "  <full>"]
    for pack in sorted(PACKS):
        rows = ordered(levels, pack)
        if len(rows) != 21:
            raise SystemExit(f"pack {pack} has {len(rows)} levels")
        entries = []
        for n, d in enumerate(rows, 1):
            sol = stored(d)
            entries.append((to_level(d), sol, note(pack, n, d, tool)))
            s3 = runs(sol)
            stars.append(f'    <level pack="{pack}" level="{n}" stars2="{stars2(pack, n, s3)}" stars3="{s3}"/>')
        cfg = PACKS[pack]
        path = os.path.join(ROOT, "content", "global", "packs", f"packFull{pack}.xml")
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(pack_xml(cfg["unlock"], cfg["food"], cfg["name"], entries))
    stars += ["  </full>", "</root>", ""]
    with open(os.path.join(ROOT, "content", "global", "StarsConfig.xml"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(stars))


def table(levels):
    print("| pack | boards | fewest moves | fewest steps | positions searched | stored solution above the fewest |")
    print("|---|---|---|---|---|---|")
    for pack in sorted(PACKS):
        rows = [d for d in levels if d["pack"] == pack]
        if not rows:
            continue
        grids = sorted({f"{'hex' if d['grid'] == 'hex' else 'sq'} {d['cols']}x{d['rows']}" for d in rows})
        rng = lambda k: f"{min(d[k] for d in rows)}-{max(d[k] for d in rows)}"  # noqa: E731
        above = [runs(stored(d)) - d["moves"] for d in rows if "route" in d]
        beat = f"{len(above)} of {len(rows)}" + (f" (by {min(above)}-{max(above)})" if above else "")
        print(f"| {pack} | {', '.join(grids)} | {rng('moves')} | {rng('steps')} | {rng('states')} | {beat} |")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("tool")
    ap.add_argument("--packs", default="1,2,3,4,5")
    ap.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 1))
    ap.add_argument("--write-only", action="store_true")
    ap.add_argument("--routes", action="store_true", help="choose beatable stored solutions for packs 2 to 5")
    a = ap.parse_args()
    levels = []
    if os.path.exists(STORE):
        with open(STORE, encoding="utf-8") as f:
            levels = json.load(f)
    if not a.write_only:
        packs = [int(p) for p in a.packs.split(",")]
        jobs = [(os.path.abspath(a.tool), p, i) for p in packs for i in range(len(slots_of(p)))]
        with multiprocessing.Pool(a.jobs) as pool:
            fresh = []
            for d in pool.imap_unordered(work, jobs):
                print(f"pack {d['pack']} slot {d['slot']}: {d['moves']} moves, {d['steps']} steps, "
                      f"{d['states']} positions", flush=True)
                fresh.append(d)
        levels = [d for d in levels if d["pack"] not in packs] + fresh
        levels.sort(key=lambda d: (d["pack"], d["slot"]))
        seen = {}
        for d in levels:
            key = json.dumps(to_level(d).signature())
            if key in seen:
                raise SystemExit(f"pack {d['pack']} slot {d['slot']} repeats {seen[key]}")
            seen[key] = (d["pack"], d["slot"])
        with open(STORE, "w", encoding="utf-8") as f:
            json.dump(levels, f, indent=0)
    if a.routes:
        choose_routes(levels, os.path.abspath(a.tool), a.jobs)
        with open(STORE, "w", encoding="utf-8") as f:
            json.dump(levels, f, indent=0)
    if {d["pack"] for d in levels} == set(PACKS):
        write(levels, Tool(os.path.abspath(a.tool), BUDGET))
    table(levels)


if __name__ == "__main__":
    main()
