"""Shared helpers of the screen-art generators: palette, number formatting,
file frame and the manifest of every symbol written.

Every symbol is drawn in design units; the SVG's (0, 0) is the symbol's
origin. A top-level <g id="..."> is a named part (its transform a plain
translate: that point is the part's origin); a clip's frames are top-level
groups frame1..frameN; a <text id="..."> is a text part.

The palette follows the board's art: one dark brown outline everywhere, warm
kitchen colours, highlights as white at low opacity, shadows as the outline
colour at low opacity.
"""

import math
import os
import sys

# number formatting and star corners are shared with the board's art
sys.path.append(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "art"))
from svg import n, pts, star_points  # noqa: E402,F401

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LIBRARY = os.path.join(ROOT, "content", "library")

INK = "#3b2418"
CREAM = "#f6e7c8"
WHITE = "#fffaf0"
GOLD = "#ffc93a"
GOLD_DARK = "#e09a1c"
ORANGE = "#f2a33a"
RED = "#d9423a"
BLUE = "#4a8fd0"
SKY = "#8cc8ee"
GREEN = "#5aa63c"
PINK = "#f2a0a8"
PURPLE = "#8c6fd0"
WOOD = "#c8733f"
WOOD_DARK = "#a55a2e"
WOOD_LIGHT = "#e0a46a"
WALL = "#f3d9a8"
WALL_DARK = "#e6c48a"
FLOOR = "#b86a3a"
FONT = "DejaVu Sans"
NS = 'stroke="none"'

MANIFEST = []  # (name, library, kind, frames, parts, origin)


def box(x, y, w, h):
    """Invisible but painted, so that it counts for the symbol's bounds."""
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" fill="#fff" fill-opacity="0"/>'


def stroke(w=3):
    return f'stroke="{INK}" stroke-width="{n(w)}" stroke-linejoin="round" stroke-linecap="round"'


def star(cx, cy, r, fill=GOLD, w=3):
    return (f'<polygon points="{pts(star_points(cx, cy, r, r * 0.48))}" fill="{fill}" {stroke(w)}/>'
            f'<polygon points="{pts(star_points(cx - r * 0.12, cy - r * 0.12, r * 0.45, r * 0.2))}" fill="#fff3b0" {NS}/>')


def shadow(cx, cy, rx, ry, op=0.22):
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{INK}" fill-opacity="{op}" {NS}/>'


def g(body, x=0, y=0, s=1, rot=0, sx=None, idattr=None):
    t = []
    if x or y:
        t.append(f"translate({n(x)} {n(y)})")
    if rot:
        t.append(f"rotate({n(rot)})")
    if sx is not None:
        t.append(f"scale({n(sx)} {n(s)})")
    elif s != 1:
        t.append(f"scale({n(s)})")
    tr = f' transform="{" ".join(t)}"' if t else ""
    ida = f' id="{idattr}"' if idattr else ""
    return f"<g{ida}{tr}>{body}</g>"


def part(name, body, x=0, y=0):
    """A named part: top-level group whose transform is a plain translate."""
    tr = f' transform="translate({n(x)} {n(y)})"' if (x or y) else ""
    return f'<g id="{name}"{tr}>{body}</g>'


def text_part(name, x, y, size, value, fill=WHITE, anchor="middle", bold=True, font=FONT):
    weight = ' font-weight="bold"' if bold else ""
    return (f'<text id="{name}" x="{n(x)}" y="{n(y)}" font-family="{font}" font-size="{n(size)}"'
            f'{weight} fill="{fill}" text-anchor="{anchor}">{value}</text>')


def frames(parts):
    return "\n".join(f'<g id="frame{i + 1}">{p}</g>' for i, p in enumerate(parts))


def write(library, name, body, vb, kind="picture", frames_n=1, parts="-", origin="top-left", defs=""):
    x, y, w, h = vb
    folder = os.path.join(LIBRARY, library)
    os.makedirs(folder, exist_ok=True)
    d = f"<defs>{defs}</defs>\n" if defs else ""
    with open(os.path.join(folder, name + ".svg"), "w", encoding="utf-8") as f:
        f.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{n(w)}" height="{n(h)}" '
                f'viewBox="{n(x)} {n(y)} {n(w)} {n(h)}">\n{d}{body}\n</svg>\n')
    MANIFEST.append((name, library, kind, frames_n, parts, origin))


def write_clip(library, name, frame_bodies, vb, parts="-", origin="top-left", defs=""):
    write(library, name, frames(frame_bodies), vb, "clip", len(frame_bodies), parts, origin, defs)


def ease(t):
    return 0.5 - 0.5 * math.cos(math.pi * t)


def wave(i, count, cycles=1.0, phase=0.0):
    return math.sin(2 * math.pi * (i / count * cycles + phase))
