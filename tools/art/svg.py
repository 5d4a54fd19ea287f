"""Small helpers shared by the art generators: palette, number formatting and
the SVG file frame.

Every symbol is drawn in design units; the SVG's (0, 0) is the symbol's
origin. Square board pictures fill the box (0, 0)-(85, 85); hexagonal ones
fill the box of a flat-topped hexagon with edge 42.5 centred on (0, 0). Each
picture (and each frame of a clip) starts with an invisible box rectangle so
that its bounds are the whole cell whatever the drawing covers.
"""

import math
import os

# Warm kitchen palette. Outlines are one dark brown everywhere.
INK = "#3b2418"
CREAM = "#f6e7c8"
WHITE = "#fffaf0"
SHADOW = "#3b2418"

SQ = 85.0                      # square picture box
HEX_E = 42.5                   # hexagon edge: 2e wide, e*sqrt(3) high
HEX_W = 2 * HEX_E
HEX_H = HEX_E * math.sqrt(3)

SW = 3.0                       # outline width at picture scale


def n(v):
    """Compact number: at most two decimals, no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def hexagon(e, inset=0.0, cx=0.0, cy=0.0):
    """Corner points of a flat-topped hexagon of edge e, shrunk by inset."""
    r = e - inset / math.cos(math.radians(30))
    return [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
            for a in range(0, 360, 60)]


def box(x, y, w, h):
    # Invisible, but painted, so that it counts for the symbol's bounds.
    return (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" '
            f'fill="#fff" fill-opacity="0"/>')


SQ_BOX = box(0, 0, SQ, SQ)
HEX_BOX = box(-HEX_E, -HEX_H / 2, HEX_W, HEX_H)
HEX_FOOD_BOX = box(0, 0, HEX_W, HEX_H)


def document(body, x, y, w, h):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(w)}" height="{n(h)}" '
            f'viewBox="{n(x)} {n(y)} {n(w)} {n(h)}">\n{body}\n</svg>\n')


def write(folder, name, body, x, y, w, h):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(document(body, x, y, w, h))


def square(body):
    """Art drawn in a 100-unit square, fitted to the square picture box."""
    return f'<g transform="scale({n(SQ / 100)})">{body}</g>'


def centred(body, scale):
    """Art drawn in a 100-unit square, centred on the origin at a scale."""
    return f'<g transform="scale({n(scale)}) translate(-50 -50)">{body}</g>'


def frames(parts):
    """A clip: one top-level group per frame, frame1 first."""
    return "\n".join(f'<g id="frame{i + 1}">{p}</g>' for i, p in enumerate(parts))


def star_points(cx, cy, r_out, r_in, tips=5, turn=-90.0):
    out = []
    for i in range(tips * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(turn + i * 180.0 / tips)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out
