"""The story comic, the title art, the studio logos of the splash, the
cross-promotion window's pictures and the application icon."""

import math
import os
import subprocess
from common import (INK, CREAM, WHITE, GOLD, GOLD_DARK, ORANGE, RED, BLUE, SKY, GREEN, PINK, PURPLE,
                    WOOD, WOOD_DARK, WOOD_LIGHT, WALL, WALL_DARK, FLOOR, FONT, NS, n, pts, box, stroke, star,
                    shadow, g, part, text_part, write, write_clip, ROOT, HERE)
from cat import Pose, cat, bowl
from mice import mouse, sausage_link, cheese
from scenes import window, shelf, jars, pots_row
from widgets import plate, bottle

LIB = "game"
PW, PH = 1136, 600


# --- story ---------------------------------------------------------------------
# Four pages, no words: the hungry mice take the food from the pantry while
# the cat sleeps; the cat wakes up cross; the mice bring the food to its bowl;
# all of them feast together.

def panel(pid, x, y, w, h, inner, fill=WALL):
    return (f'<clipPath id="{pid}"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14"/></clipPath>'
            f'<rect x="{x + 6}" y="{y + 8}" width="{w}" height="{h}" rx="14" fill="{INK}" fill-opacity="0.3" {NS}/>'
            f'<g clip-path="url(#{pid})"><rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{fill}"/>{g(inner, x, y)}</g>'
            f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="14" fill="none" {stroke(6)}/>')


def room(w, h, floor_y, night=False):
    wall = "#3b4a6e" if night else WALL
    out = (f'<rect width="{w}" height="{h}" fill="{wall}"/>'
           + "".join(f'<path d="M0 {y} H{w}" stroke="{INK}" stroke-opacity="0.08" stroke-width="2"/>' for y in range(40, floor_y, 50))
           + f'<rect y="{floor_y}" width="{w}" height="{h - floor_y}" fill="{"#6b4030" if night else FLOOR}"/>'
           f'<path d="M0 {floor_y} H{w}" stroke="{INK}" stroke-width="5"/>')
    return out


def mouse_hole(x, y, s=1.0):
    return g(f'<path d="M-40 0 V-34 a40 40 0 0 1 80 0 V0 Z" fill="#1c110b" {stroke(5)}/>', x, y, s)


def zzz(x, y):
    return "".join(f'<text x="{x + i * 22}" y="{y - i * 26}" font-family="{FONT}" font-weight="bold" font-size="{28 + i * 8}" fill="{WHITE}" stroke="{INK}" stroke-width="3" paint-order="stroke">z</text>'
                   for i in range(3))


def page1():
    big = (room(700, 540, 430, night=True) + window(420, 50, 200, 150) +
           f'<rect x="30" y="210" width="150" height="220" rx="10" fill="{WOOD_DARK}" {stroke(5)}/>'
           f'<rect x="44" y="224" width="122" height="206" rx="6" fill="{WOOD}" {stroke(3)}/>'
           f'<circle cx="150" cy="330" r="7" fill="{GOLD}" {stroke(2)}/>'
           + cat(Pose(eyes="shut", mouth="smile", squash=0.8, head_y=30, tilt=-12, tail=-0.6), 300, 470, 0.9)
           + zzz(380, 250) + bowl(150, 470, 0.8) + mouse_hole(620, 430, 1.3)
           + f'<circle cx="606" cy="400" r="5" fill="#fff3b0"/><circle cx="624" cy="400" r="5" fill="#fff3b0"/>')
    small = (room(340, 260, 200) + mouse_hole(170, 200, 2.6) +
             mouse(140, 200, 1.0, "sit", look=1, mouth="open") + mouse(215, 205, 0.9, "sit", flip=True, eyes="half") +
             g(f'<circle r="36" fill="{WHITE}" {stroke(4)}/>' + sausage_link(0, 4, 0.9), 260, 60) +
             f'<circle cx="222" cy="104" r="8" fill="{WHITE}" {stroke(3)}/><circle cx="236" cy="86" r="11" fill="{WHITE}" {stroke(3)}/>')
    small2 = (room(340, 260, 220) + shelf(40, 80, 260) + jars(70, 80) +
              g("".join(sausage_link(60 + i * 56, 150, 0.8) for i in range(4)), 0, 0) +
              "".join(star(x, y, 10, "#fff3b0", 2) for x, y in ((40, 40), (300, 120), (170, 200))))
    return (box(0, 0, PW, PH) + f'<rect width="{PW}" height="{PH}" fill="{CREAM}"/>' +
            panel("c1a", 40, 30, 700, 540, big, "#3b4a6e") + panel("c1b", 770, 30, 330, 260, small) + panel("c1c", 770, 310, 330, 260, small2))


def page2():
    a = (room(520, 540, 420) + shelf(40, 150, 420) + jars(70, 150) +
         "".join(sausage_link(90 + i * 64, 260, 0.9) for i in range(5)) +
         f'<path d="M60 262 Q200 290 420 262" fill="none" stroke="{INK}" stroke-width="3"/>' +
         mouse(120, 420, 1.2, "cheer") + mouse(330, 420, 1.2, "pull", 0.2) + mouse(430, 420, 1.0, "sit", flip=True))
    grid = "".join(f'<rect x="{40 + c * 86}" y="{140 + r * 86}" width="80" height="80" rx="10" fill="{CREAM if (r + c) % 2 else "#f7d9a8"}" {stroke(3)}/>'
                   for r in range(3) for c in range(5))
    b = (room(530, 540, 470) + grid +
         g(f'<path d="M-24 8 a26 26 0 0 1 52 0 z" fill="{RED}" {stroke(3.5)}/>', 250, 260) +
         "".join(sausage_link(82 + i * 86, 356, 0.9) for i in range(3)) +
         mouse(350, 390, 0.8, "pull", 0.6) +
         f'<path d="M40 356 Q60 350 70 356" stroke="{INK}" stroke-width="3"/>')
    return (box(0, 0, PW, PH) + f'<rect width="{PW}" height="{PH}" fill="{CREAM}"/>' +
            panel("c2a", 40, 30, 520, 540, a) + panel("c2b", 580, 30, 520, 540, b))


def page3():
    a = (room(340, 540, 420) + cat(Pose(eyes="wide", mouth="o", mouth_open=0.8, ears=0.2, look_x=0.8), 170, 470, 0.95) +
         "".join(f'<path d="M{x} {y} l{dx} {dy}" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>' for x, y, dx, dy in ((60, 80, -20, -20), (280, 80, 20, -20), (170, 50, 0, -26))))
    b = (room(340, 540, 420) + cat(Pose(eyes="angry", mouth="hiss", mouth_open=1, ears=0.55, puff=1, paw_r=70), 170, 470, 0.95))
    c = (room(380, 540, 420) + bowl(120, 440, 1.1, full=True) +
         mouse(225, 440, 1.0, "sit", flip=True, mouth="smile") + mouse(305, 445, 0.9, "cheer", flip=True) +
         g(f'<path d="M0 10 C-26 -8 -12 -30 0 -14 C12 -30 26 -8 0 10 Z" fill="#f0707e" {stroke(3)}/>', 190, 250, 1.6))
    return (box(0, 0, PW, PH) + f'<rect width="{PW}" height="{PH}" fill="{CREAM}"/>' +
            panel("c3a", 40, 30, 340, 540, a) + panel("c3b", 400, 30, 340, 540, b) + panel("c3c", 760, 30, 340, 540, c))


def page4():
    a = (room(1060, 540, 420) + window(90, 60) + shelf(780, 140, 220) + jars(800, 140) +
         f'<path d="M300 20 Q530 90 760 20" fill="none" stroke="{INK}" stroke-width="3"/>'
         + "".join(f'<polygon points="{pts([(x - 14, 36 + (x - 530) ** 2 * -0.00035 + 40), (x + 14, 36 + (x - 530) ** 2 * -0.00035 + 40), (x, 66 + (x - 530) ** 2 * -0.00035 + 40)])}" fill="{c}" {stroke(2.5)}/>'
                   for x, c in zip(range(340, 740, 50), (RED, GOLD, GREEN, BLUE, PINK, RED, GOLD, GREEN)))
         + bowl(430, 470, 1.2, full=True)
         + cat(Pose(eyes="happy", mouth="grin", blush=1, sparkle=0.5, paw_l=150, paw_r=150), 560, 470, 1.05)
         + mouse(330, 470, 1.1, "cheer") + mouse(770, 470, 1.1, "cheer", flip=True) + mouse(860, 470, 0.9, "sit", flip=True)
         + sausage_link(880, 380, 0.9) + cheese(240, 450, 1.1)
         + "".join(star(x, y, r, "#fff3b0", 2.5) for x, y, r in ((300, 160, 16), (820, 240, 20), (650, 120, 12), (180, 300, 12))))
    return (box(0, 0, PW, PH) + f'<rect width="{PW}" height="{PH}" fill="{CREAM}"/>' + panel("c4a", 40, 30, 1060, 540, a))


def name_game():
    letters = (f'<text x="230" y="108" text-anchor="middle" font-family="{FONT}" font-weight="bold" font-size="70" '
               f'letter-spacing="2" fill="{GOLD}" stroke="{INK}" stroke-width="12" stroke-linejoin="round" paint-order="stroke">Gnawbright</text>'
               f'<text x="230" y="108" text-anchor="middle" font-family="{FONT}" font-weight="bold" font-size="70" '
               f'letter-spacing="2" fill="none" stroke="#fff3b0" stroke-width="2" stroke-opacity="0.7">Gnawbright</text>')
    # The letters' outline reaches past x 0 of the drawing: it stands 25
    # units in, so that the picture holds all of it.
    body = (box(0, 0, 520, 190) +
            g(f'<path d="M30 150 Q230 190 440 150" fill="none" stroke="{INK}" stroke-width="4"/>' +
              "".join(sausage_link(80 + i * 70, 160 + (i - 2) ** 2 * -2 + 8, 0.8) for i in range(4)) +
              mouse(400, 172, 0.6, "pull", 0.3) + letters, 25, 0))
    write(LIB, "NameGame", body, (0, 0, 520, 190))


# --- studio logo ---------------------------------------------------------------
# A picture mark of our own studio: a paper boat on a round sea (group 0,
# four quarter pieces) and a row of seven wave tiles (group 1). Each piece's
# drawing lies inside 200 by 200 from the piece's origin. The whole lies in
# the splash's mask, 467 by 150 from (-235, -70).

def emblem(col):
    sea, boat, sun, ink = col
    return (f'<circle cx="0" cy="0" r="66" fill="{sun}" stroke="{ink}" stroke-width="6"/>'
            f'<path d="M-62 18 Q-40 6 -20 18 T20 18 T62 18 V30 A66 66 0 0 1 -62 30 Z" fill="{sea}" stroke="{ink}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M-38 12 L38 12 L24 30 L-24 30 Z" fill="{boat}" stroke="{ink}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M0 12 V-44 L30 2 Z" fill="{boat}" stroke="{ink}" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M-6 -30 L-30 4 H-6 Z" fill="{boat}" stroke="{ink}" stroke-width="5" stroke-linejoin="round"/>')


def logo(name, col, tiles):
    cx, cy = -150, 5
    pieces0 = []
    for k, (qx, qy) in enumerate(((-70, -70), (0, -70), (-70, 0), (0, 0))):
        pid = f"{name}q{k}"
        ox, oy = cx + qx, cy + qy
        pieces0.append(f'<g id="{name}_0_{k}" transform="translate({n(ox)} {n(oy)})">'
                       # each quarter reaches past the circle's outer edge, so that
                       # its stroke is not cut flat
                       f'<clipPath id="{pid}"><rect x="{-8 if qx < 0 else 0}" y="{-8 if qy < 0 else 0}" width="78" height="78"/></clipPath>'
                       f'<g clip-path="url(#{pid})"><g transform="translate({n(-qx)} {n(-qy)})">{emblem(col)}</g></g></g>')
    pieces1 = []
    for k in range(7):
        x = -60 + k * 40
        h = 40 + 26 * math.sin(k / 6 * math.pi)
        y = 40 - h
        pieces1.append(f'<g id="{name}_1_{k}" transform="translate({n(x)} {n(y)})">'
                       f'<rect x="2" y="2" width="32" height="{n(h)}" rx="10" fill="{tiles[k % len(tiles)]}" stroke="{col[3]}" stroke-width="5"/>'
                       f'<path d="M9 {n(h * 0.45)} q9 -8 18 0" fill="none" stroke="{col[3]}" stroke-width="4" stroke-linecap="round" stroke-opacity="0.7"/></g>')
    body = f'<g id="group0">{"".join(pieces0)}</g>\n<g id="group1">{"".join(pieces1)}</g>'
    write("logo", name, body, (-235, -70, 467, 150), parts="group0(4 pieces),group1(7 pieces)", origin="centre; mask (-235,-70) 467x150")


def build_logos():
    logo("LWHITE", ("#e8e8e8", "#ffffff", "#d0d0d0", "#ffffff"), ["#ffffff", "#e0e0e0"])
    logo("LCOLOR", ("#4a8fd0", "#fffaf0", "#ffc93a", INK), [RED, ORANGE, GOLD, GREEN, BLUE, PURPLE, PINK])


# --- cross-promotion window ------------------------------------------------------

# The window's texts are set in the game's own display face.
MORE_FONT = "Comfortaa"


def btn_play(x, y, w=220, h=84):
    f1 = plate(0, 0, w, h - 8, 30, GREEN, drop=8)
    f2 = plate(0, 6, w, h - 8, 30, "#47882f", drop=0)
    label = (f'<text id="tfPlay" x="{w / 2}" y="{h / 2 + 6}" font-family="{MORE_FONT}" font-size="30" font-weight="bold" '
             f'fill="{WHITE}" text-anchor="middle">PLAY</text>')
    return f'<g id="btnPlay" transform="translate({x} {y})"><g id="frame1">{f1}</g><g id="frame2">{f2}</g>{label}</g>'


def holder(name, x, y):
    return f'<g id="{name}" transform="translate({x} {y})"/>'


def more_window(W, H, portrait):
    if portrait:
        icon, screen, play, strip, dots, title = (30, 100), (44, 260), (190, 560), (44, 660), (300, 780), (300, 70)
    else:
        icon, screen, play, strip, dots, title = (40, 110), (248, 100), (40, 260), (134, 400), (400, 580), (400, 64)
    body = (box(0, 0, W, H) +
            f'<rect x="{screen[0] - 10}" y="{screen[1] - 10}" width="532" height="276" rx="18" fill="{WOOD}" {stroke(5)}/>'
            f'<rect x="{screen[0]}" y="{screen[1]}" width="512" height="256" rx="8" fill="#2a1a10" fill-opacity="0.5" {NS}/>'
            f'<rect x="{icon[0] - 8}" y="{icon[1] - 8}" width="129" height="129" rx="22" fill="{WHITE}" {stroke(5)}/>'
            f'<rect x="{strip[0] - 14}" y="{strip[1] - 14}" width="560" height="170" rx="22" fill="#000" fill-opacity="0.18" {NS}/>'
            + text_part("tfGameName", title[0], title[1], 44, "Gnawbright", GOLD, font=MORE_FONT)
            + holder("spGameIcon", *icon) + holder("spGameScreen", *screen) + holder("spGameList", *strip) + holder("spPages", *dots)
            + btn_play(*play))
    return body


def build_moregames():
    for lib, W, H, portrait in (("moregames", 800, 600, False), ("moregames_portrait", 600, 800, True)):
        write(lib, "window", more_window(W, H, portrait), (0, 0, W, H),
              parts="tfGameName(text),spGameIcon,spGameScreen,spGameList,spPages(empty holders),btnPlay(frames 2; text tfPlay)")
        write(lib, "iconItem", box(0, 0, 113, 150) +
              f'<rect x="-4" y="-4" width="121" height="121" rx="20" fill="{WHITE}" {stroke(4)}/>' + holder("spIcon", 0, 0) +
              text_part("tfGameName", 56.5, 142, 18, "Game", WHITE, font=MORE_FONT), (-6, -6, 125, 158), parts="spIcon(empty holder),tfGameName(text)")
        edge = 40
        border = (f'<g id="border">'
                  f'<rect id="top_left" x="0" y="0" width="{edge}" height="{edge}" fill="{WOOD_DARK}"/>'
                  f'<rect id="top_center" x="{edge}" y="0" width="{W - 2 * edge}" height="14" fill="{WOOD}"/>'
                  f'<rect id="top_right" x="{W - edge}" y="0" width="{edge}" height="{edge}" fill="{WOOD_DARK}"/>'
                  f'<rect id="left_center" x="0" y="{edge}" width="14" height="{H - 2 * edge}" fill="{WOOD}"/>'
                  f'<rect id="right_center" x="{W - 14}" y="{edge}" width="14" height="{H - 2 * edge}" fill="{WOOD}"/>'
                  f'<rect id="bottom_left" x="0" y="{H - edge}" width="{edge}" height="{edge}" fill="{WOOD_DARK}"/>'
                  f'<rect id="bottom_center" x="{edge}" y="{H - 14}" width="{W - 2 * edge}" height="14" fill="{WOOD}"/>'
                  f'<rect id="bottom_right" x="{W - edge}" y="{H - edge}" width="{edge}" height="{edge}" fill="{WOOD_DARK}"/></g>')
        write(lib, "bg", f'<g id="fon"><rect width="{W}" height="{H}" fill="#5b3b2a"/></g>' + border, (0, 0, W, H),
              parts="fon,border(top_left,top_center,top_right,left_center,right_center,bottom_left,bottom_center,bottom_right)")
        write(lib, "btnClose", box(0, 0, 84, 84) +
              f'<circle cx="42" cy="44" r="36" fill="{INK}" fill-opacity="0.3" {NS}/><circle cx="42" cy="40" r="36" fill="{RED}" {stroke(5)}/>'
              f'<path d="M28 26 L56 54 M56 26 L28 54" stroke="{WHITE}" stroke-width="9" stroke-linecap="round"/>', (0, 0, 84, 84))
        write(lib, "pageDot", box(0, 0, 24, 24) + f'<circle cx="12" cy="12" r="9" fill="#9a8f88" {stroke(3)}/>', (0, 0, 24, 24))
        write(lib, "pageDotActive", box(0, 0, 24, 24) + f'<circle cx="12" cy="12" r="10" fill="{GOLD}" {stroke(3)}/>', (0, 0, 24, 24))


def build_icon():
    """The application icon: the mouse pulling its sausage chain on a tile."""
    body = (f'<rect x="8" y="8" width="240" height="240" rx="52" fill="{ORANGE}" {stroke(8)}/>'
            f'<rect x="22" y="22" width="212" height="212" rx="40" fill="#ffd089" fill-opacity="0.6" {NS}/>'
            f'<path d="M30 176 Q90 200 150 174" fill="none" stroke="{INK}" stroke-width="4"/>'
            + sausage_link(56, 180, 1.0) + sausage_link(116, 182, 1.0, "#c94a35")
            + mouse(150, 194, 1.05, "pull", 0.3)
            + star(64, 70, 26, GOLD, 4))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">{body}</svg>\n')
    src = os.path.join(HERE, "icon.svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg)
    out = os.path.join(ROOT, "content", "icons")
    os.makedirs(out, exist_ok=True)
    subprocess.run(["rsvg-convert", "-w", "256", "-h", "256", src, "-o", os.path.join(out, "256.png")], check=True)


def build():
    write_clip(LIB, "Comics", [page1(), page2(), page3(), page4()], (0, 0, PW, PH), origin="top-left; one page per frame")
    name_game()
    build_logos()
    build_moregames()
    build_icon()
