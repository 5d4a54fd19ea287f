#!/usr/bin/env python3
"""Contact sheet of the screen art: every member of the manifest in a
labelled cell, clips as a row of frames (at most `--frames` of them, evenly
picked), so the art can be looked at without the game.

    python3 tools/art-screens/sheet.py OUT.svg [--only NAME,NAME] [--frames 8]
    rsvg-convert OUT.svg -o OUT.png
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
LIB = os.path.join(HERE, "..", "..", "content", "library")
SVGNS = "http://www.w3.org/2000/svg"
ET.register_namespace("", SVGNS)
CELL = 150


def load(library, name):
    root = ET.parse(os.path.join(LIB, library, name + ".svg")).getroot()
    return root, [float(v) for v in root.get("viewBox").split()]


def inner(root, frame, suffix):
    parts = []
    for c in root:
        fid = c.get("id", "")
        if frame and re.fullmatch(r"frame\d+", fid) and fid != frame:
            continue
        parts.append(ET.tostring(c, encoding="unicode"))
    text = "".join(parts).replace("ns0:", "").replace(' xmlns:ns0="http://www.w3.org/2000/svg"', "")
    text = text.replace(f' xmlns="{SVGNS}"', "")
    return re.sub(r'(id="|url\(#|href="#)([A-Za-z][\w-]*)', lambda m: m.group(1) + m.group(2) + suffix, text)


def main():
    out = sys.argv[1]
    only = None
    maxf = 8
    args = sys.argv[2:]
    for i, a in enumerate(args):
        if a == "--only":
            only = set(args[i + 1].split(","))
        if a == "--frames":
            maxf = int(args[i + 1])
    rows = []
    for line in open(os.path.join(HERE, "manifest.txt"), encoding="utf-8"):
        if not line.strip() or line.startswith("#"):
            continue
        name, library, kind, nframes = line.rstrip("\n").split("\t")[:4]
        if only and name not in only:
            continue
        rows.append((name, library, int(nframes)))
    cols = 8
    body = []
    x = y = 0
    k = 0
    for name, library, nframes in rows:
        root, vb = load(library, name)
        ids = [c.get("id") for c in root if re.fullmatch(r"frame\d+", c.get("id", ""))]
        picks = ids
        if len(ids) > maxf:
            picks = [ids[round(j * (len(ids) - 1) / (maxf - 1))] for j in range(maxf)]
        cells = picks or [None]
        if x + len(cells) > cols:
            x, y = 0, y + 1
        for f in cells:
            k += 1
            label = name + (f" {f[5:]}/{len(ids)}" if f else "")
            px, py = x * (CELL + 10) + 5, y * (CELL + 24) + 5
            body.append(f'<rect x="{px}" y="{py}" width="{CELL}" height="{CELL}" fill="#9aa0a6"/>'
                        f'<svg x="{px}" y="{py}" width="{CELL}" height="{CELL}" viewBox="{" ".join(map(str, vb))}" '
                        f'preserveAspectRatio="xMidYMid meet">{inner(root, f, "_" + str(k))}</svg>'
                        f'<text x="{px + 2}" y="{py + CELL + 14}" font-family="DejaVu Sans" font-size="11">{label}</text>')
            x += 1
        if x >= cols:
            x, y = 0, y + 1
    h = (y + 1) * (CELL + 24) + 10
    w = cols * (CELL + 10) + 10
    with open(out, "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}">'
                f'<rect width="100%" height="100%" fill="#fff"/>{"".join(body)}</svg>')


if __name__ == "__main__":
    main()
