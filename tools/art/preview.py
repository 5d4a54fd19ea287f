#!/usr/bin/env python3
"""Preview sheet of the library's SVG files, without the game: every symbol
(every frame of a clip) in a labelled box, plus a small square and hex board
laid out from the pieces at game size, so the art can be judged at a 50-pixel
cell.

    python3 tools/art/preview.py OUT.svg && rsvg-convert OUT.svg -o OUT.png
"""

import math
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
LIB = os.path.join(HERE, "..", "..", "content", "library", "game")
SVGNS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVGNS)


def load(name):
    root = ET.parse(os.path.join(LIB, name + ".svg")).getroot()
    vb = [float(v) for v in root.get("viewBox").split()]
    return root, vb


def frame_ids(root):
    return [c.get("id") for c in root if c.get("id", "").startswith("frame")]


def inner(root, only_frame=None, suffix=""):
    parts = []
    for c in root:
        fid = c.get("id", "")
        if only_frame and fid.startswith("frame") and fid != only_frame:
            continue
        parts.append(ET.tostring(c, encoding="unicode"))
    text = "".join(parts).replace("ns0:", "").replace(' xmlns:ns0="http://www.w3.org/2000/svg"', "")
    text = text.replace(f' xmlns="{SVGNS}"', "")
    # Keep clip ids unique when a symbol appears more than once on the sheet.
    return re.sub(r'(id="|url\(#)([A-Za-z][\w]*)', lambda m: m.group(1) + m.group(2) + suffix, text) \
        if suffix else text


def place(root, vb, x, y, w, h, frame=None, suffix=""):
    return (f'<svg x="{x}" y="{y}" width="{w}" height="{h}" viewBox="{" ".join(map(str, vb))}" '
            f'preserveAspectRatio="xMidYMid meet" overflow="visible">{inner(root, frame, suffix)}</svg>')


def sheet_entries():
    names = [line.split("\t")[0] for line in open(os.path.join(LIB, "manifest.txt"), encoding="utf-8")
             if line.strip() and not line.startswith("#")]
    for name in names:
        root, vb = load(name)
        fr = frame_ids(root)
        if fr:
            for f in fr:
                yield f"{name}:{f[5:]}", root, vb, f
        else:
            yield name, root, vb, None


def board_mock(x0, y0, cell):
    """A 6 x 4 square board and a 5 x 4 hex board with every piece on it."""
    out = []
    uid = [0]

    def put(name, x, y, w, h, frame=None):
        root, vb = load(name)
        uid[0] += 1
        out.append(place(root, vb, x, y, w, h, frame, f"_m{uid[0]}"))

    cols, rows = 6, 4
    floor = {(1, 1): 1, (1, 2): 1, (1, 3): 1, (2, 4): 2, (3, 4): 2}
    for r in range(rows):
        for c in range(cols):
            put(f"CellRect{floor.get((r, c), 0)}", x0 + c * cell, y0 + r * cell, cell, cell)
    pieces = {(0, 5): "Exit", (0, 1): "Stone", (2, 1): "LittleStone", (3, 1): "Strawberry", (2, 2): "Gate",
              (1, 1): "Snake1", (1, 2): "Snake1", (2, 4): "Snake2", (3, 4): "Snake2"}
    for (r, c), name in pieces.items():
        put(name, x0 + c * cell, y0 + r * cell, cell, cell)
    put("Snake2", x0 + 2 * cell + cell * 0.2, y0 + 2 * cell + cell * 0.2, cell * 0.6, cell * 0.6)
    put("RatRight", x0 + 3 * cell, y0 + 1 * cell, cell, cell, "frame2")
    put("RatUpDown", x0 + 4 * cell, y0 + 1 * cell, cell, cell, "frame1")
    put("HandHelp", x0 + 4.5 * cell, y0 + 1.5 * cell, 90 / 85 * cell, 90 / 85 * cell)

    e = cell / 2
    hx0, hy0 = x0 + cols * cell + 40, y0
    hcols, hrows = 5, 4
    hfloor = {(1, 1): 1, (1, 2): 1, (2, 3): 2}
    hpieces = {(0, 4): "ExitHex", (0, 1): "StoneHex", (2, 1): "LittleStoneHex", (3, 0): "StrawberryHex",
               (2, 2): "GateHex"}
    hfood = {(1, 1): "Snake5Hex", (1, 2): "Snake5Hex", (2, 3): "Snake9Hex"}

    def centre(c, r):
        return (hx0 + 1.5 * e * c + e, hy0 + (2 * r + 1 + (c % 2)) * e * math.cos(math.radians(30)))

    hw, hh = 2 * e, e * math.sqrt(3)
    for r in range(hrows):
        for c in range(hcols):
            cx, cy = centre(c, r)
            put(f"CellHex{hfloor.get((r, c), 0)}", cx - hw / 2, cy - hh / 2, hw, hh)
    for (r, c), name in list(hpieces.items()) + list(hfood.items()):
        cx, cy = centre(c, r)
        put(name, cx - hw / 2, cy - hh / 2, hw, hh)
    cx, cy = centre(2, 2)
    put("Snake9Hex", cx - hw * 0.3, cy - hh * 0.3, hw * 0.6, hh * 0.6)
    cx, cy = centre(3, 1)
    put("RatRight", cx - hh / 2, cy - hh / 2, hh, hh, "frame4")
    return "".join(out), cols * cell + 40 + (1.5 * hcols + 0.5) * e, (2 * hrows + 1) * e


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else "/tmp/art-sheet.svg"
    cell, label, per_row = 110, 14, 12
    entries = list(sheet_entries())
    body = []
    mock, mw, mh = board_mock(20, 20, 50)
    body.append(mock)
    top = 40 + mh
    for k, (name, root, vb, fr) in enumerate(entries):
        x = 20 + (k % per_row) * (cell + 10)
        y = top + (k // per_row) * (cell + label + 14)
        body.append(f'<rect x="{x}" y="{y}" width="{cell}" height="{cell}" fill="#6b4a36"/>')
        body.append(place(root, vb, x + 5, y + 5, cell - 10, cell - 10, fr, f"_s{k}"))
        body.append(f'<text x="{x + cell / 2}" y="{y + cell + label}" font-family="DejaVu Sans" font-size="12" '
                    f'text-anchor="middle" fill="#222">{name}</text>')
    width = 40 + per_row * (cell + 10)
    height = top + ((len(entries) + per_row - 1) // per_row) * (cell + label + 14) + 20
    with open(target, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="{SVGNS}" width="{width}" height="{height}">'
                f'<rect width="100%" height="100%" fill="#efe6d8"/>{"".join(body)}</svg>')
    print(target)


if __name__ == "__main__":
    main()
