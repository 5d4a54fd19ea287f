"""Cell floors, pieces and the exit of both grids.

Pieces are drawn once in a 100-unit square and fitted: square pictures fill
the 85-unit box from their top-left corner, hexagonal ones are centred on
their origin.
"""

from svg import (INK, SQ, SQ_BOX, HEX_BOX, HEX_E, HEX_H, SW, n, pts, hexagon, square, centred)

HEX_PIECE = 0.74      # 100-unit art in a hexagon 73.6 high

NS = 'stroke="none"'
OUT = f'stroke="{INK}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"'


def shadow(rx=34, cy=90):
    return f'<ellipse cx="50" cy="{cy}" rx="{rx}" ry="6" fill="{INK}" fill-opacity="0.18" {NS}/>'


# --- floors ---------------------------------------------------------------

# Free, under the first mouse, under any other mouse, and two spare looks.
FLOORS = [
    dict(fill="#f3dfb8", edge="#c9a173", mark="none"),
    dict(fill="#ffd27a", edge="#d99a35", mark="ring"),
    dict(fill="#bfe3c9", edge="#6fae86", mark="dash"),
    dict(fill="#f7bfa8", edge="#d98466", mark="stripes"),
    dict(fill="#d5cdf0", edge="#9a8fd0", mark="dots"),
]


def floor_marks(mark, edge, shape_inner, centre, clip_id):
    cx, cy = centre
    if mark == "ring":
        return f'<path d="{shape_inner}" fill="none" stroke="{edge}" stroke-width="2.5"/>'
    if mark == "dash":
        return f'<path d="{shape_inner}" fill="none" stroke="{edge}" stroke-width="2.5" stroke-dasharray="5 4"/>'
    if mark == "stripes":
        # A pattern fill keeps the ink inside the shape (a clip would not).
        return (f'<pattern id="{clip_id}" patternUnits="userSpaceOnUse" width="12" height="12" '
                f'patternTransform="rotate(-45)"><rect width="3" height="12" fill="{edge}" fill-opacity="0.5"/></pattern>'
                f'<path d="{shape_inner}" fill="url(#{clip_id})"/>')
    if mark == "dots":
        dots = "".join(f'<circle cx="{n(cx + dx)}" cy="{n(cy + dy)}" r="2.2"/>'
                       for dx in (-18, 0, 18) for dy in (-18, 0, 18))
        return f'<g fill="{edge}" fill-opacity="0.7">{dots}</g>'
    return ""


def cell_square(i):
    f = FLOORS[i]
    inner = "M12 8 H73 Q77 8 77 12 V73 Q77 77 73 77 H12 Q8 77 8 73 V12 Q8 8 12 8 Z"
    return (SQ_BOX +
            f'<rect x="0.75" y="0.75" width="83.5" height="83.5" rx="6" fill="{f["fill"]}" '
            f'stroke="{f["edge"]}" stroke-width="1.5"/>'
            f'<path d="M5 78 V7 Q5 5 7 5 H78" fill="none" stroke="#fff" stroke-opacity="0.45" stroke-width="2.5" stroke-linecap="round"/>' +
            floor_marks(f["mark"], f["edge"], inner, (42.5, 42.5), f"cellRect{i}"))


def cell_hex(i):
    f = FLOORS[i]
    outer = hexagon(HEX_E, 0.75)
    inner = hexagon(HEX_E, 9)
    inner_d = "M" + " L".join(pts([p]) for p in inner) + " Z"
    top_left = [outer[3], outer[4], outer[5]]
    hl = hexagon(HEX_E, 4)
    return (HEX_BOX +
            f'<polygon points="{pts(outer)}" fill="{f["fill"]}" stroke="{f["edge"]}" stroke-width="1.5" stroke-linejoin="round"/>'
            f'<polyline points="{pts([hl[3], hl[4], hl[5]])}" fill="none" stroke="#fff" stroke-opacity="0.45" '
            f'stroke-width="2.5" stroke-linecap="round" stroke-linejoin="round"/>' +
            floor_marks(f["mark"], f["edge"], inner_d, (0, 0), f"cellHex{i}"))


# --- pieces ---------------------------------------------------------------

def saucepot():
    return (shadow(36) +
            f'<g {OUT}>'
            '<rect x="4" y="42" width="16" height="10" rx="5" fill="#3b2418"/>'
            '<rect x="80" y="42" width="16" height="10" rx="5" fill="#3b2418"/>'
            '<path d="M16 40 H84 V70 Q84 90 64 90 H36 Q16 90 16 70 Z" fill="#d2483c"/>'
            '<ellipse cx="50" cy="40" rx="36" ry="8" fill="#9e3229"/>'
            '<path d="M18 40 Q50 8 82 40 Q50 48 18 40 Z" fill="#dcd6cf"/>'
            '<circle cx="50" cy="20" r="6" fill="#7a4d26"/>'
            '</g>'
            f'<path d="M24 52 V70 Q24 80 32 84" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M30 32 Q40 24 50 23" fill="none" stroke="#fff" stroke-opacity="0.8" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="60" cy="64" r="6" fill="#fffaf0" fill-opacity="0.85" {NS}/>'
            f'<circle cx="70" cy="56" r="3.5" fill="#fffaf0" fill-opacity="0.85" {NS}/>')


def bag():
    return (shadow(34) +
            f'<g {OUT}>'
            '<path d="M24 90 Q8 88 12 62 Q16 42 36 34 L34 28 Q22 18 32 10 L42 18 L50 8 L58 18 L68 10 Q78 18 66 28 L64 34 '
            'Q84 42 88 62 Q92 88 76 90 Z" fill="#d3a464"/>'
            '<path d="M34 30 Q50 36 66 30" fill="none" stroke="#7a4d26" stroke-width="6"/>'
            '<path d="M60 33 Q70 40 66 48" fill="none" stroke="#7a4d26" stroke-width="4"/>'
            '<path d="M36 56 H64 V76 H36 Z" fill="#f3e2bf" stroke-dasharray="4 3" stroke-width="2.5"/>'
            '</g>'
            f'<path d="M50 60 V73 M50 62 l-6 -3 M50 62 l6 -3 M50 67 l-6 -3 M50 67 l6 -3" fill="none" stroke="#b07a3a" stroke-width="2.5" stroke-linecap="round"/>'
            f'<path d="M20 70 Q22 52 32 44" fill="none" stroke="#fff" stroke-opacity="0.4" stroke-width="5" stroke-linecap="round"/>')


def cheese():
    holes = "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r * 0.85}" fill="#e0a81c" {NS}/>'
                    for x, y, r in [(28, 60, 6), (50, 70, 4.5), (70, 56, 7), (40, 52, 3), (80, 72, 3.5)])
    return (shadow(38) +
            f'<g {OUT}>'
            '<path d="M10 48 L88 44 V82 L10 86 Z" fill="#ffc93a"/>'
            '<path d="M10 48 L66 18 L88 44 Z" fill="#ffe27a"/>'
            '</g>' + holes +
            f'<ellipse cx="56" cy="32" rx="6" ry="3" fill="#e0a81c" {NS}/>'
            f'<path d="M10 48 L88 44 V82 L10 86 Z M10 48 L66 18 L88 44" fill="none" {OUT}/>'
            f'<path d="M22 44 L58 26" fill="none" stroke="#fff" stroke-opacity="0.7" stroke-width="3.5" stroke-linecap="round"/>')


def jar():
    return (shadow(34, 94) +
            f'<g {OUT}>'
            '<path d="M18 26 Q18 16 30 16 H70 Q82 16 82 26 V86 Q82 96 70 96 H30 Q18 96 18 86 Z" fill="#d4eef3" fill-opacity="0.8"/>'
            '<rect x="28" y="10" width="44" height="8" fill="#c3e1e8"/>'
            '<rect x="24" y="2" width="52" height="10" rx="3" fill="#e08a3c"/>'
            '</g>'
            f'<path d="M33 4 V10 M42 4 V10 M51 4 V10 M60 4 V10 M69 4 V10" stroke="#a8602a" stroke-width="2.5" stroke-linecap="round"/>'
            f'<path d="M25 28 V84" stroke="#fff" stroke-opacity="0.85" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M76 30 V42" stroke="#fff" stroke-opacity="0.85" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="M22 88 Q50 94 78 88" fill="none" stroke="#9ccbd6" stroke-width="3" stroke-linecap="round"/>')


PIECES = [("Stone", saucepot), ("LittleStone", bag), ("Strawberry", cheese), ("Gate", jar)]


def piece_square(draw):
    return SQ_BOX + square(draw())


def piece_hex(draw):
    return HEX_BOX + centred(draw(), HEX_PIECE)


# --- exit -----------------------------------------------------------------
# A mouse hole in a brick wall, shut by two wooden leaves. Each leaf is a
# named part whose origin is its hinge at the outer edge of the arch, so
# that shrinking its horizontal scale folds it against the wall.

ARCH_L, ARCH_R, ARCH_CY, ARCH_R_ = 24, 76, 50, 26
ARCH_FLOOR = 90


def arch_back():
    bricks = ('<path d="M0 30 H100 M0 60 H100 M30 0 V30 M70 0 V30 M10 30 V60 M50 30 V60 M90 30 V60 M30 60 V100 M70 60 V100" '
              'fill="none" stroke="#a85a36" stroke-width="2.5"/>')
    opening = (f'M{ARCH_L} {ARCH_FLOOR} V{ARCH_CY} A{ARCH_R_} {ARCH_R_} 0 0 1 {ARCH_R} {ARCH_CY} V{ARCH_FLOOR} Z')
    return bricks, (f'<path d="{opening}" fill="#2a1a12" {OUT}/>'
                    f'<path d="M{ARCH_L - 6} {ARCH_FLOOR} H{ARCH_R + 6}" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
                    f'<ellipse cx="50" cy="{ARCH_FLOOR - 4}" rx="18" ry="7" fill="#ffd27a" fill-opacity="0.3" {NS}/>'
                    f'<ellipse cx="50" cy="{ARCH_FLOOR - 3}" rx="9" ry="3.5" fill="#ffd27a" fill-opacity="0.4" {NS}/>')


def leaf(side):
    """A door leaf in its own coordinates: hinge at x 0, arch centre line at y 0."""
    w = ARCH_R_ - 0.8
    s = 1 if side == "left" else -1
    sweep = 1 if side == "left" else 0
    d = (f'M0 {ARCH_FLOOR - ARCH_CY} V0 A{ARCH_R_} {ARCH_R_} 0 0 {sweep} {n(s * ARCH_R_)} {-ARCH_R_} '
         f'H{n(s * w)} V{ARCH_FLOOR - ARCH_CY} Z')
    planks = "".join(f'<path d="M{n(s * x)} {-ARCH_R_ + 4 if x > 14 else -18} V{ARCH_FLOOR - ARCH_CY - 2}" />' for x in (9, 17))
    return (f'<path d="{d}" fill="#c07a3e" {OUT}/>'
            f'<g fill="none" stroke="#8a5128" stroke-width="2.5">{planks}</g>'
            f'<path d="M{n(s * 2)} 8 H{n(s * 8)} M{n(s * 2)} 28 H{n(s * 8)}" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
            f'<circle cx="{n(s * (w - 5))}" cy="14" r="3" fill="#ffd27a" stroke="{INK}" stroke-width="2"/>')


def exit_picture(fit, place):
    """fit(body) maps 100-unit art into the picture; place(x, y) gives where a
    100-unit point lands, for the leaves' hinges."""
    bricks, opening = arch_back()
    parts = []
    for side, hinge_x in (("left", ARCH_L), ("right", ARCH_R)):
        hx, hy = place(hinge_x, ARCH_CY)
        parts.append(f'<g id="{side}" transform="translate({n(hx)} {n(hy)})">{fit(leaf(side), origin=False)}</g>')
    return bricks, opening, parts


def exit_square():
    k = SQ / 100

    def fit(body, origin=True):
        return f'<g transform="scale({n(k)})">{body}</g>'

    bricks, opening, parts = exit_picture(fit, lambda x, y: (x * k, y * k))
    wall = (f'<rect x="1.5" y="1.5" width="82" height="82" rx="6" fill="#cf7a4c" stroke="{INK}" stroke-width="{SW}"/>'
            f'<clipPath id="exitWall"><rect x="1.5" y="1.5" width="82" height="82" rx="6"/></clipPath>'
            f'<g clip-path="url(#exitWall)">{fit(bricks)}</g>')
    return SQ_BOX + wall + fit(opening) + "\n" + "\n".join(parts)


def exit_hex():
    s = HEX_PIECE * 1.0

    def fit(body, origin=True):
        if origin:
            return f'<g transform="scale({n(s)}) translate(-50 -50)">{body}</g>'
        return f'<g transform="scale({n(s)})">{body}</g>'

    bricks, opening, parts = exit_picture(fit, lambda x, y: ((x - 50) * s, (y - 50) * s))
    outline = hexagon(HEX_E, SW / 2)
    # Ink bounds ignore the clip, so the bricks stay inside the picture's box.
    big = f'<g transform="scale({n(HEX_H / 100)}) translate(-50 -50)">{bricks}</g>'
    wall = (f'<polygon points="{pts(outline)}" fill="#cf7a4c" stroke="{INK}" stroke-width="{SW}" stroke-linejoin="round"/>'
            f'<clipPath id="exitHexWall"><polygon points="{pts(outline)}"/></clipPath>'
            f'<g clip-path="url(#exitHexWall)">{big}</g>')
    return HEX_BOX + wall + fit(opening) + "\n" + "\n".join(parts)
