"""Backgrounds, panels and dialog plates of the screens.

Full-height backgrounds are 1440 by 600 (wide enough for a 2.4:1 screen;
the 800-wide design frame is their middle, x 320 to 1120); wide panels are
1136 by 600 (the design frame is x 168 to 968). Both have their origin at
the top-left.
"""

import math
from common import (INK, CREAM, WHITE, GOLD, GOLD_DARK, ORANGE, RED, BLUE, SKY, GREEN, PINK, PURPLE,
                    WOOD, WOOD_DARK, WOOD_LIGHT, WALL, WALL_DARK, FLOOR, NS, n, pts, box, stroke, star,
                    star_points, shadow, g, part, write)
from widgets import plate, bottle, padlock

LIB = "game"
BG_W, BG_H = 1440, 600
PANEL_W = 1136


def tiles(w, h, size, fill, line, dot=None):
    """Square wall tiles from the top-left corner, drawn out one by one: a
    pattern fill would look the same, but the renderer resamples a pattern
    slowly whenever a tile is not a whole number of pixels on screen, which
    froze the screens for a fifth of a second at most window sizes."""
    assert w % size == 0 and h % size == 0, "tiles fill the wall exactly"
    grid = ("".join(f"M0 {n(y + 0.75)} H{w}" for y in range(0, h, size)) +
            "".join(f"M{n(x + 0.75)} 0 V{h}" for x in range(0, w, size)))
    out = (f'<rect width="{w}" height="{h}" fill="{fill}"/>'
           f'<path d="{grid}" stroke="{line}" stroke-width="1.5"/>')
    if dot:
        r = size * 0.08
        dots = "".join(f"M{n(x + size / 2 - r)} {n(y + size / 2)} a{n(r)} {n(r)} 0 1 0 {n(2 * r)} 0 "
                       f"a{n(r)} {n(r)} 0 1 0 {n(-2 * r)} 0 Z"
                       for y in range(0, h, size) for x in range(0, w, size))
        out += f'<path d="{dots}" fill="{dot}" {NS}/>'
    return out


def kitchen(w, h, wall=WALL, line=WALL_DARK, floor_y=470, window_x=None):
    """A warm kitchen wall with a tiled splash-back and a wooden floor."""
    body = (tiles(w, h, 60, wall, line, dot="#ffffff") +
            f'<rect width="{w}" height="{h}" fill="#fff3d8" fill-opacity="0.25"/>'
            f'<rect y="{floor_y - 26}" width="{w}" height="26" fill="{WOOD_LIGHT}" {stroke(4)}/>'
            f'<rect y="{floor_y}" width="{w}" height="{h - floor_y}" fill="{FLOOR}"/>'
            + "".join(f'<path d="M0 {y} H{w}" stroke="{WOOD_DARK}" stroke-width="3" stroke-opacity="0.6"/>'
                      for y in range(floor_y + 30, h, 34))
            # plank seams stop short of the bottom edge, so the picture's ink
            # stays inside its h units and the screen fit measures it right
            + "".join(f'<path d="M{x} {y0} v{min(34, h - 2 - y0)}" stroke="{WOOD_DARK}" stroke-width="3" stroke-opacity="0.5"/>'
                      for k, x in enumerate(range(40, w, 150))
                      for y0 in [floor_y + 30 + (k % 3) * 34] if y0 < h - 2)
            + f'<path d="M0 {floor_y} H{w}" stroke="{INK}" stroke-width="5"/>')
    if window_x is not None:
        body += window(window_x, 60)
    # One group, so the screens raster the whole wall once instead of each
    # of its full-size layers on its own.
    return f"<g>{body}</g>"


def window(x, y, w=220, h=170):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="12" fill="#2b3f6b" {stroke(6)}/>'
            f'<circle cx="{x + w * 0.72}" cy="{y + h * 0.32}" r="24" fill="#fff3b0" {NS}/>'
            f'<circle cx="{x + w * 0.72 + 10}" cy="{y + h * 0.32 - 6}" r="20" fill="#2b3f6b" {NS}/>'
            + "".join(f'<circle cx="{x + a}" cy="{y + b}" r="2.5" fill="#fff3b0" {NS}/>' for a, b in ((30, 30), (70, 55), (40, 120), (150, 130), (110, 25)))
            + f'<path d="M{x + w / 2} {y} V{y + h} M{x} {y + h / 2} H{x + w}" stroke="{WOOD}" stroke-width="10"/>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="12" fill="none" {stroke(6)}/>'
            f'<rect x="{x - 14}" y="{y + h}" width="{w + 28}" height="16" rx="6" fill="{WOOD}" {stroke(4)}/>')


def shelf(x, y, w):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="16" rx="5" fill="{WOOD}" {stroke(4)}/>'
            f'<path d="M{x + 20} {y + 16} l14 22 M{x + w - 20} {y + 16} l-14 22" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>')


def jars(x, y):
    out = ""
    for i, (col, hh) in enumerate(((RED, 46), (GOLD, 36), (GREEN, 52), (SKY, 40))):
        cx = x + i * 44
        out += (f'<rect x="{cx}" y="{y - hh}" width="34" height="{hh}" rx="8" fill="#e8f4f8" fill-opacity="0.85" {stroke(3)}/>'
                f'<rect x="{cx + 4}" y="{y - hh * 0.6}" width="26" height="{hh * 0.6 - 4}" rx="5" fill="{col}" {NS}/>'
                f'<rect x="{cx - 2}" y="{y - hh - 8}" width="38" height="10" rx="4" fill="{WOOD}" {stroke(3)}/>')
    return out


def pots_row(x, y):
    return "".join(f'<path d="M{x + i * 70} {y} a26 26 0 0 1 52 0 z" fill="{c}" {stroke(3.5)}/>'
                   f'<path d="M{x + i * 70 + 26} {y - 26} v-12" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
                   for i, c in enumerate((RED, "#6a9fd8", "#e6a23c")))


def bunting(x0, x1, y, colours=(RED, GOLD, GREEN, BLUE, PINK)):
    out = f'<path d="M{x0} {y} Q{(x0 + x1) / 2} {y + 40} {x1} {y}" fill="none" stroke="{INK}" stroke-width="3"/>'
    k = 0
    steps = int((x1 - x0) / 46)
    for i in range(1, steps):
        t = i / steps
        px = x0 + (x1 - x0) * t
        py = y + 40 * 4 * t * (1 - t) * 0.5 * 2 * 0.5 + 40 * (4 * t * (1 - t)) * 0.5
        out += f'<polygon points="{pts([(px - 14, py), (px + 14, py), (px, py + 28)])}" fill="{colours[k % len(colours)]}" {stroke(2.5)}/>'
        k += 1
    return out


def build_backgrounds():
    # game screen: the board stands on the left half of the frame (x 320 to
    # 810 here), the panel, door and cat on the right
    body = kitchen(BG_W, BG_H, floor_y=520)
    body += (f'<rect x="330" y="20" width="470" height="560" rx="28" fill="{WOOD_DARK}" fill-opacity="0.35" {NS}/>'
             + shelf(1140, 180, 230) + jars(1160, 180) + window(60, 70) + pots_row(1180, 420))
    write(LIB, "BgGame", box(0, 0, BG_W, BG_H) + body, (0, 0, BG_W, BG_H), origin="top-left; frame at x 320")

    body = kitchen(BG_W, BG_H, floor_y=500, window_x=60)
    body += shelf(1150, 150, 220) + jars(1168, 150) + pots_row(1160, 470)
    write(LIB, "Universal_BG", box(0, 0, BG_W, BG_H) + body, (0, 0, BG_W, BG_H), origin="top-left; frame at x 320")

    # main menu panel, placed at the background's origin: a shelf under the
    # food chain's run along the top, a rug where the cat sits, a cushion
    # for the bored mouse; the rug ends inside the frame at 4:3
    menu = (box(0, 0, BG_W, BG_H) +
            f'<rect x="0" y="150" width="{BG_W}" height="18" fill="{WOOD}" {stroke(4)}/>'
            f'<rect x="0" y="168" width="{BG_W}" height="8" fill="{INK}" fill-opacity="0.25" {NS}/>'
            + "".join(f'<path d="M{x} 168 l0 30" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>' for x in range(140, BG_W, 300))
            + f'<ellipse cx="475" cy="560" rx="150" ry="38" fill="{RED}" {stroke(4)}/>'
            f'<ellipse cx="475" cy="560" rx="114" ry="26" fill="none" stroke="{GOLD}" stroke-width="6"/>'
            f'<ellipse cx="475" cy="560" rx="80" ry="17" fill="none" stroke="{WHITE}" stroke-width="4" stroke-opacity="0.7"/>')
    write(LIB, "OWMenuPanel", menu, (0, 0, BG_W, BG_H), origin="Universal_BG's origin")

    # end of the game: a feast under bunting, the text stands right of centre
    body = kitchen(BG_W, BG_H, floor_y=480)
    body += (bunting(300, 1140, 20) + bunting(330, 1110, 80, (GOLD, PINK, SKY, GREEN)) +
             f'<ellipse cx="560" cy="470" rx="230" ry="46" fill="{INK}" fill-opacity="0.2" {NS}/>'
             f'<path d="M340 420 h440 l-20 50 h-400 z" fill="#fffaf0" {stroke(5)}/>'
             f'<path d="M340 420 h440" stroke="{RED}" stroke-width="8" stroke-dasharray="20 20"/>'
             + "".join(star(x, y, r) for x, y, r in ((420, 170, 30), (720, 140, 24), (980, 200, 34), (1080, 320, 22), (360, 300, 20))))
    from cat import Pose, cat
    from mice import mouse
    body += cat(Pose(eyes="happy", mouth="grin", paw_l=150, paw_r=140, blush=1, sparkle=0.4), 560, 420, 0.95)
    body += mouse(430, 420, 0.9, pose="cheer") + mouse(700, 420, 0.9, pose="cheer", flip=True)
    body += bottle(470, 380, 0.5) + g(f'<path d="M-30 0 Q-32 -20 -8 -18 Q8 -16 20 -24 Q34 -26 30 -10 Q26 8 4 6 Q-10 4 -22 10 Z" fill="#d35b3f" {stroke(3)}/>', 660, 400)
    write(LIB, "OWEndGame_BG", box(0, 0, BG_W, BG_H) + body, (0, 0, BG_W, BG_H), origin="top-left; frame at x 320")

    # in-game menu: a dimmed kitchen with a wooden board behind the buttons
    body = kitchen(BG_W, BG_H, floor_y=500)
    body += f'<rect width="{BG_W}" height="{BG_H}" fill="#1a0f0a" fill-opacity="0.55"/>'
    write(LIB, "OWInGameMenuBg", box(0, 0, BG_W, BG_H) + body, (0, 0, BG_W, BG_H), origin="top-left; frame at x 320")
    # The board holds the column of text buttons, centred on x 250 of the
    # design frame (570 here), and no more: the solution button stands on
    # the dimmed kitchen in the bottom-right corner, clear of it. The title's
    # band is dark enough for the lavender title to read on it.
    panel = (box(0, 0, BG_W, BG_H) + plate(340, 60, 460, 445, 40, WOOD, drop=10) +
             f'<rect x="360" y="80" width="420" height="72" rx="24" fill="#5b3b2a" {NS}/>'
             + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{WOOD_DARK}" {stroke(2.5)}/>' for x, y in ((362, 178), (778, 178), (362, 482), (778, 482))))
    write(LIB, "OWInGameMenuPanel", panel, (0, 0, BG_W, BG_H), origin="OWInGameMenuBg's origin")


def wide(name, body, defs="", parts="-"):
    write(LIB, name, box(0, 0, PANEL_W, 600) + body, (0, 0, PANEL_W, 600), parts=parts, defs=defs,
          origin="top-left; frame at x 168")


def build_panels():
    # options: a notice board with the two round switches on the left
    # The right plate is a part with its origin on its left edge: where a
    # language's buttons reach further right on a wide screen, the window
    # stretches it to hold them. At 4:3 it ends inside the design frame,
    # shadow and all.
    wide("OWOptionsPanel",
         plate(180, 60, 360, 330, 40, "#5b3b2a", drop=10) +
         "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="{GOLD}" {stroke(2.5)}/>' for x, y in ((200, 80), (520, 80))) +
         part("right", plate(0, 0, 406, 320, 40, WOOD, drop=10) +
              "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="{GOLD}" {stroke(2.5)}/>' for x, y in ((20, 20), (386, 20))),
              550, 130), parts="right")
    # pack and level selection: strips along the middle, the counter line on top
    top = (f'<rect x="0" y="0" width="{PANEL_W}" height="96" fill="{WOOD}" {stroke(4)}/>'
           f'<rect x="0" y="96" width="{PANEL_W}" height="10" fill="{INK}" fill-opacity="0.25" {NS}/>'
           + "".join(f'<path d="M{x} 14 v68" stroke="{WOOD_DARK}" stroke-width="4" stroke-opacity="0.5"/>' for x in range(60, PANEL_W, 120)))
    wide("OWSelectPackPanel", top + f'<rect x="0" y="160" width="{PANEL_W}" height="300" fill="{WOOD_DARK}" fill-opacity="0.25" {NS}/>'
         f'<path d="M0 160 H{PANEL_W} M0 460 H{PANEL_W}" stroke="{WOOD_DARK}" stroke-width="6" stroke-opacity="0.6"/>')
    # The plate holds the grid of three rows and no more, so the trophy in the
    # bottom-right corner stands beside it on the floor.
    wide("OWSelectLevelPanel", top + plate(200, 118, 736, 320, 40, "#fff3d8", rim=WOOD_LIGHT, drop=10) +
         "".join(f'<path d="M{230} {y} H{906}" stroke="{WALL_DARK}" stroke-width="3"/>' for y in range(180, 440, 60)))
    # results: the plaque of the title, moves and stars and a cushion for the cat
    wide("OWResultsPanel", f'<rect x="0" y="540" width="{PANEL_W}" height="60" fill="{INK}" fill-opacity="0.12" {NS}/>'
         + "".join(star(x, y, r, "#fff3b0", 2) for x, y, r in ((210, 60, 14), (930, 90, 18), (1040, 300, 12), (560, 40, 10))))
    # The plaque holds the moves, the stars' box and, below it, the record
    # line with its medal; the cat stands on its cushion right of it.
    write(LIB, "ResultsPanel", box(0, 0, 360, 340) + plate(0, 0, 360, 330, 36, WOOD, drop=8) +
          f'<rect x="18" y="18" width="324" height="56" rx="22" fill="{WOOD_DARK}" {NS}/>'
          + "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="{WOOD_DARK}" {stroke(2)}/>' for x, y in ((22, 308), (338, 308))), (0, 0, 360, 340))
    write(LIB, "CatSeat", box(0, 0, 250, 80) +
          f'<ellipse cx="125" cy="46" rx="122" ry="30" fill="{INK}" fill-opacity="0.25" {NS}/>'
          f'<path d="M8 38 Q10 6 125 8 Q240 6 242 38 Q240 70 125 70 Q10 70 8 38 Z" fill="{PURPLE}" {stroke(5)}/>'
          f'<path d="M30 36 Q125 18 220 36" fill="none" stroke="#c6b4f0" stroke-width="6" stroke-linecap="round"/>'
          + "".join(f'<circle cx="{x}" cy="{y}" r="7" fill="{GOLD}" {stroke(2.5)}/>' for x, y in ((14, 38), (236, 38))), (0, 0, 250, 80))
    # dialogs
    write(LIB, "OWLanguage_BG", box(0, 0, 700, 560) + plate(6, 6, 688, 540, 48, "#5b3b2a", rim=GOLD, drop=10) +
          f'<rect x="30" y="30" width="640" height="492" rx="30" fill="#000" fill-opacity="0.15" {NS}/>'
          + "".join(f'<circle cx="{x}" cy="{y}" r="8" fill="{GOLD}" {stroke(2.5)}/>' for x, y in ((30, 30), (670, 30), (30, 522), (670, 522))),
          (0, 0, 700, 560))
    write(LIB, "OWBuySolutionBG", box(0, 0, 640, 380) +
          part("bg", plate(6, 6, 628, 360, 44, "#5b3b2a", rim=GOLD, drop=10)) + bottle(110, 290, 0.6, glow=True) + bottle(530, 290, 0.6, glow=True),
          (0, 0, 640, 380), parts="bg")


# --- selection tiles ----------------------------------------------------------

PACK_W, PACK_H = 200, 210


def tile(fill, band):
    return (box(0, 0, PACK_W, PACK_H) +
            f'<rect x="4" y="4" width="{PACK_W - 8}" height="{PACK_H - 8}" rx="22" fill="{fill}" {stroke(5)}/>'
            f'<path d="M8 58 V26 a22 22 0 0 1 22 -22 H170 a22 22 0 0 1 22 22 V58 Z" fill="{band}" {NS}/>'
            f'<rect x="4" y="4" width="{PACK_W - 8}" height="{PACK_H - 8}" rx="22" fill="none" {stroke(5)}/>'
            f'<rect x="11" y="11" width="{PACK_W - 22}" height="{PACK_H - 22}" rx="16" fill="none" stroke="#fffaf0" stroke-width="4" stroke-opacity="0.9"/>')


def build_tiles():
    # story tile: the name is written at y 100, on a ribbon across the tile,
    # over an open comic book set low enough to leave the ribbon clear
    # dark enough under the yellow name for it to read (better than 3:1)
    ribbon = f'<rect x="8" y="94" width="{PACK_W - 16}" height="52" fill="#9a4a24" {NS}/>'
    book = (f'<path d="M100 150 Q60 128 26 138 V196 Q60 186 100 204 Q140 186 174 196 V138 Q140 128 100 150 Z" fill="{WHITE}" {stroke(4)}/>'
            f'<path d="M100 150 V204" stroke="{INK}" stroke-width="3"/>'
            f'<rect x="36" y="146" width="26" height="20" rx="3" fill="{SKY}" {stroke(2)}/><rect x="66" y="150" width="24" height="20" rx="3" fill="{GOLD}" {stroke(2)}/>'
            f'<rect x="110" y="150" width="26" height="38" rx="3" fill="{PINK}" {stroke(2)}/><rect x="140" y="146" width="24" height="20" rx="3" fill="{GREEN}" {stroke(2)}/>')
    book = f'<g transform="translate(100 204) scale(0.8) translate(-100 -204)">{book}</g>'
    write(LIB, "PackIconComics", tile("#fde7b8", "#fde7b8") + ribbon + book, (0, 0, PACK_W, PACK_H))
    # new levels: a covered dish with sparkles (the name is written at y 25)
    cloche = (f'<ellipse cx="100" cy="176" rx="80" ry="14" fill="{WHITE}" {stroke(4)}/>'
              f'<path d="M30 170 Q30 96 100 94 Q170 96 170 170 Z" fill="#d8dde4" {stroke(4)}/>'
              f'<path d="M52 150 Q54 116 84 106" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round"/>'
              f'<circle cx="100" cy="88" r="10" fill="#b8bec8" {stroke(3.5)}/>'
              + "".join(f'<polygon points="{pts(star_points(x, y, r, r * 0.4, 4, 0))}" fill="#fff3b0" {stroke(2)}/>' for x, y, r in ((40, 96, 10), (164, 84, 12), (150, 130, 7))))
    write(LIB, "PackIconNewLevel", tile("#d6e8f5", BLUE) + cloche, (0, 0, PACK_W, PACK_H))
    # lock over a pack tile: a shade and a padlock; the star count is written below it
    write(LIB, "PackLock", box(0, 0, PACK_W, PACK_H) +
          f'<rect x="4" y="4" width="{PACK_W - 8}" height="{PACK_H - 8}" rx="22" fill="#2a1a10" fill-opacity="0.55" {NS}/>'
          + padlock(100, 104, 1.3), (0, 0, PACK_W, PACK_H))
    # level tiles: 110 square, number at the top, stars badge at the bottom;
    # the lighter field lies under the stars only, so that the yellow number
    # stands on the plain wood, where it reads
    write(LIB, "LevelIcon", box(0, 0, 110, 110) +
          f'<rect x="6" y="9" width="98" height="98" rx="22" fill="{INK}" fill-opacity="0.3" {NS}/>'
          f'<rect x="6" y="5" width="98" height="98" rx="22" fill="{WOOD}" {stroke(4)}/>'
          f'<rect x="13" y="50" width="84" height="46" rx="16" fill="{WOOD_LIGHT}" fill-opacity="0.55" {NS}/>'
          f'<path d="M22 18 H70" stroke="#fff" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>', (0, 0, 110, 110))
    write(LIB, "LevelLock", box(0, 0, 110, 110) +
          f'<rect x="6" y="5" width="98" height="98" rx="22" fill="#2a1a10" fill-opacity="0.45" {NS}/>' + padlock(55, 52, 0.8),
          (0, 0, 110, 110))
    # a pack's bonus picture, at 1.2 beside the level grid: a trophy plate in
    # the pack's colour once every level has a star; a covered dish before
    PACKS = {1: ("#e0664a", "#f7d9c4"), 2: ("#4a8fd0", "#d6e8f5"), 3: ("#5aa63c", "#dcefd0"), 4: ("#e0669a", "#f9dbe7"), 5: ("#8c6fd0", "#e6dcf5")}
    for k, (dark, light) in PACKS.items():
        cup = (box(0, 0, 170, 170) + shadow(85, 160, 60, 9) +
               f'<circle cx="85" cy="78" r="72" fill="{light}" {stroke(4)}/>'
               f'<circle cx="85" cy="78" r="60" fill="none" stroke="{dark}" stroke-width="8" stroke-dasharray="14 10"/>'
               f'<path d="M52 44 h66 v24 a33 33 0 0 1 -66 0 z" fill="{GOLD}" {stroke(4)}/>'
               f'<path d="M52 50 h-14 a14 14 0 0 0 14 26 M118 50 h14 a14 14 0 0 1 -14 26" fill="none" {stroke(4.5)}/>'
               f'<path d="M76 100 h18 v14 h14 v14 h-46 v-14 h14 z" fill="{GOLD_DARK}" {stroke(4)}/>'
               + star(85, 66, 14, "#fff3b0", 2.5) +
               "".join(f'<circle cx="{n(85 + 40 * math.cos(a))}" cy="{n(140 + 6 * math.sin(a))}" r="5" fill="{dark}" {NS}/>' for a in ()) +
               f'<path d="M40 130 L58 160 L70 138 L85 162 L100 138 L112 160 L130 130 Z" fill="{dark}" {stroke(3.5)}/>'
               + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{dark}" fill-opacity="0.5" {NS}/>' for x, y, r in [(85 + (k - 3) * 12, 134, 4)]))
        write(LIB, f"PackSnakeOpen{k}", cup, (0, 0, 170, 170))
    closed = (box(0, 0, 170, 170) + shadow(85, 160, 60, 9) +
              f'<ellipse cx="85" cy="148" rx="76" ry="14" fill="{WHITE}" {stroke(4)}/>'
              f'<path d="M16 142 Q16 50 85 48 Q154 50 154 142 Z" fill="#c9ced6" {stroke(4)}/>'
              f'<path d="M38 120 Q40 80 70 66" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>'
              f'<circle cx="85" cy="42" r="11" fill="#a8aeb8" {stroke(3.5)}/>'
              f'<path d="M70 88 q2 -18 16 -18 q16 0 16 15 q0 10 -12 15 v8" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
              f'<circle cx="90" cy="124" r="5.5" fill="{INK}"/>')
    write(LIB, "PackSnakeClosed", closed, (0, 0, 170, 170))


def build():
    build_backgrounds()
    build_panels()
    build_tiles()
