"""Star badges of the level tiles, pack icons, list arrows and the list item
border."""

from svg import INK, n, pts, star_points, box, frames
from foods import food_art

NS = 'stroke="none"'
GOLD = "#ffc93a"
GOLD_DARK = "#e09a1c"

# Level tiles are 110 units square with their origin at the top-left; the
# number sits at the top, the badge's three stars along the bottom, left of
# the watched-solution bottle that the tile lays slanting over its right
# edge (centred at (100, 60), its foot reaching down to (67, 64)-(96, 92)).
TILE = 110
BADGE_STARS = [(24, 84, 12), (46, 80, 14), (68, 84, 12)]


def star(cx, cy, r, lit):
    p = pts(star_points(cx, cy, r, r * 0.48))
    if lit:
        return (f'<polygon points="{p}" fill="{GOLD}" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                f'<polygon points="{pts(star_points(cx - r * 0.12, cy - r * 0.12, r * 0.45, r * 0.2))}" fill="#fff3b0" {NS}/>')
    return f'<polygon points="{p}" fill="#7d5a42" fill-opacity="0.55" stroke="{INK}" stroke-width="2.5" stroke-linejoin="round"/>'


def level_badge(stars):
    return box(10, 62, 82, 40) + "".join(star(x, y, r, i < stars) for i, (x, y, r) in enumerate(BADGE_STARS))


# --- pack icons -----------------------------------------------------------
# Tiles of 200 by 210: the pack's name is written over the top band, the lock
# and its star count sit over the middle. Frame 1: a pack still to finish;
# frame 2: every level has a star, so the plate gets a gold rim and a rosette.

PACKS = {  # icon number: (tablecloth, dark stripe, food number on the plate)
    1: ("#f7d9c4", "#e0664a", 0),
    2: ("#d6e8f5", "#4a8fd0", 1),
    3: ("#dcefd0", "#5aa63c", 2),
    4: ("#f9dbe7", "#e0669a", 15),
    5: ("#e6dcf5", "#8c6fd0", 16),
}
PACK_W, PACK_H = 200, 210


def gingham(light, dark):
    stripes = "".join(f'<rect x="{x}" y="0" width="14" height="{PACK_H}" fill="{dark}" fill-opacity="0.25"/>' for x in range(7, PACK_W, 28))
    stripes += "".join(f'<rect x="0" y="{y}" width="{PACK_W}" height="14" fill="{dark}" fill-opacity="0.25"/>' for y in range(7, PACK_H, 28))
    return f'<rect width="{PACK_W}" height="{PACK_H}" fill="{light}"/>' + stripes


def pack_frame(number, complete):
    light, dark, food = PACKS[number]
    clip = f"pack{number}f{2 if complete else 1}"
    rim = GOLD if complete else "#fffaf0"
    border = GOLD if complete else "#fffaf0"
    body = (box(0, 0, PACK_W, PACK_H) +
            f'<clipPath id="{clip}"><rect x="4" y="4" width="{PACK_W - 8}" height="{PACK_H - 8}" rx="22"/></clipPath>'
            f'<g clip-path="url(#{clip})">{gingham(light, dark)}'
            f'<rect x="0" y="0" width="{PACK_W}" height="58" fill="{dark}"/></g>'
            f'<rect x="4" y="4" width="{PACK_W - 8}" height="{PACK_H - 8}" rx="22" fill="none" stroke="{INK}" stroke-width="5"/>'
            f'<rect x="11" y="11" width="{PACK_W - 22}" height="{PACK_H - 22}" rx="16" fill="none" stroke="{border}" stroke-width="4" stroke-opacity="0.9"/>'
            f'<ellipse cx="100" cy="142" rx="72" ry="52" fill="{INK}" fill-opacity="0.2" {NS} transform="translate(0 6)"/>'
            f'<ellipse cx="100" cy="140" rx="72" ry="52" fill="{rim}" stroke="{INK}" stroke-width="4"/>'
            f'<ellipse cx="100" cy="140" rx="52" ry="36" fill="#fffaf0" stroke="{GOLD_DARK if complete else "#d8c8b0"}" stroke-width="3"/>'
            f'<g transform="translate(52 88) scale(0.96)">{food_art(food)}</g>')
    if complete:
        body += (f'<g transform="translate(160 170)">'
                 f'<path d="M-12 6 L-18 34 L-6 28 L0 38 L4 8 Z M12 6 L18 34 L6 28 L0 38 L-4 8 Z" fill="#d9423a" stroke="{INK}" stroke-width="3" stroke-linejoin="round"/>'
                 f'<circle r="20" fill="{GOLD}" stroke="{INK}" stroke-width="3.5"/>'
                 f'<polygon points="{pts(star_points(0, 1, 13, 6))}" fill="#fff3b0" stroke="{GOLD_DARK}" stroke-width="2" stroke-linejoin="round"/></g>'
                 + "".join(f'<polygon points="{pts(star_points(x, y, r, r * 0.4, 4, 0))}" fill="#fff3b0" stroke="{INK}" stroke-width="2" stroke-linejoin="round"/>'
                           for x, y, r in [(30, 90, 9), (172, 92, 7), (40, 186, 6)]))
    return body


def pack_icon(number):
    return frames([pack_frame(number, False), pack_frame(number, True)])


# --- list box -------------------------------------------------------------

def list_arrow(up):
    tri = [(50, 26), (76, 60), (24, 60)] if up else [(50, 74), (76, 40), (24, 40)]
    stem = "M42 58 H58 V74 H42 Z" if up else "M42 26 H58 V42 H42 Z"
    return (box(0, 0, 100, 100) +
            f'<circle cx="50" cy="53" r="44" fill="{INK}" fill-opacity="0.25"/>'
            f'<circle cx="50" cy="50" r="44" fill="#f2a33a" stroke="{INK}" stroke-width="4"/>'
            f'<path d="M20 40 Q30 16 56 12" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="{stem}" fill="#fffaf0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<polygon points="{pts(tri)}" fill="#fffaf0" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="{stem[:-2]}" fill="#fffaf0" {NS}/>')


def border_item():
    return (box(0, 0, 320, 75) +
            '<rect x="3" y="3" width="314" height="69" rx="16" fill="#ffd84a" fill-opacity="0.14" stroke="#ffd84a" stroke-width="5"/>'
            f'<rect x="0.75" y="0.75" width="318.5" height="73.5" rx="18" fill="none" stroke="{INK}" stroke-width="1.5" stroke-opacity="0.6"/>')
