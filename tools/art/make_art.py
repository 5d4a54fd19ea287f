#!/usr/bin/env python3
"""Writes the board's symbols into content/library/game/ and the manifest that
lists each symbol with its kind, frame count, named parts and origin.

Run from anywhere: python3 tools/art/make_art.py
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import board  # noqa: E402
import mice  # noqa: E402
import ui  # noqa: E402
from foods import FOODS, food_art  # noqa: E402
from svg import (SQ, HEX_E, HEX_W, HEX_H, SQ_BOX, HEX_FOOD_BOX, write, square, n)  # noqa: E402

OUT = os.path.join(HERE, "..", "..", "content", "library", "game")

SQUARE = (0, 0, SQ, SQ)
HEX = (-HEX_E, -HEX_H / 2, HEX_W, HEX_H)
HEX_TOP_LEFT = (0, 0, HEX_W, HEX_H)
HEX_FOOD = 0.7   # 100-unit food art inside the 85 x 73.6 box


def hex_food(i):
    dx, dy = (HEX_W - 70) / 2, (HEX_H - 70) / 2
    return HEX_FOOD_BOX + f'<g transform="translate({n(dx)} {n(dy)}) scale({HEX_FOOD})">{food_art(i)}</g>'


def symbols():
    """(name, body, view box, kind, frames, parts, origin)."""
    out = []
    for i in range(5):
        out.append((f"CellRect{i}", board.cell_square(i), SQUARE, "picture", 1, "", "top-left"))
    for i in range(5):
        out.append((f"CellHex{i}", board.cell_hex(i), HEX, "picture", 1, "", "centre"))
    out.append(("Exit", board.exit_square(), SQUARE, "picture", 1, "left,right", "top-left"))
    out.append(("ExitHex", board.exit_hex(), HEX, "picture", 1, "left,right", "centre"))
    for name, draw in board.PIECES:
        out.append((name, board.piece_square(draw), SQUARE, "picture", 1, "", "top-left"))
        out.append((name + "Hex", board.piece_hex(draw), HEX, "picture", 1, "", "centre"))
    for i in range(len(FOODS)):
        out.append((f"Snake{i + 1}", SQ_BOX + square(food_art(i)), SQUARE, "picture", 1, "", "top-left"))
    for i in range(len(FOODS)):
        out.append((f"Snake{i + 1}Hex", hex_food(i), HEX_TOP_LEFT, "picture", 1, "", "top-left"))
    out.append(("RatRight", mice.rat_right(), SQUARE, "clip", mice.WALK_FRAMES, "", "top-left"))
    out.append(("RatUpDown", mice.rat_up_down(), SQUARE, "clip", mice.TURN_FRAMES, "", "top-left"))
    out.append(("HandHelp", mice.hand(), (-30, -10, 90, 90), "picture", 1, "", "fingertip"))
    for s in range(4):
        out.append((f"LevelComplete{s}", ui.level_badge(s), (0, 0, ui.TILE, ui.TILE), "picture", 1, "", "tile top-left"))
    for k in range(1, 6):
        out.append((f"PackIcon{k}", ui.pack_icon(k), (0, 0, ui.PACK_W, ui.PACK_H), "clip", 2, "", "top-left"))
    out.append(("ListBoxUp", ui.list_arrow(True), (0, 0, 100, 100), "picture", 1, "", "top-left"))
    out.append(("ListBoxDown", ui.list_arrow(False), (0, 0, 100, 100), "picture", 1, "", "top-left"))
    out.append(("BorderItem", ui.border_item(), (0, 0, 320, 75), "picture", 1, "", "top-left"))
    return out


MANIFEST_HEAD = """\
# Symbols of this library, written by tools/art/make_art.py.
# name<TAB>kind<TAB>frames<TAB>named parts<TAB>origin
# A clip's frames are its top-level groups frame1..frameN. A named part is a
# top-level group whose transform is a plain translate: that point is the
# part's origin (Exit's door leaves: their hinges). RatRight and
# RatUpDown are plain clips here: the catalogue hands them out as the first
# child of a holder sprite.
"""


def main():
    items = symbols()
    for name, body, vb, *_ in items:
        write(OUT, name, body, *vb)
    with open(os.path.join(OUT, "manifest.txt"), "w", encoding="utf-8") as f:
        f.write(MANIFEST_HEAD)
        for name, _, _, kind, count, parts, origin in items:
            f.write(f"{name}\t{kind}\t{count}\t{parts or '-'}\t{origin}\n")
    print(f"wrote {len(items)} symbols to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
