"""Buttons, panels, badges and the head-up display of the game screen."""

import math
from common import (INK, CREAM, WHITE, GOLD, GOLD_DARK, ORANGE, RED, BLUE, SKY, GREEN, PINK, PURPLE,
                    WOOD, WOOD_DARK, WOOD_LIGHT, NS, n, pts, box, stroke, star, star_points, shadow, g,
                    part, text_part, frames, write, write_clip)

LIB = "game"

# --- common shapes ------------------------------------------------------------


def plate(x, y, w, h, r, fill, rim=None, w_out=5, inner=True, drop=6):
    """A raised rounded plate: drop shadow, body, inner rim and a gloss line."""
    out = ""
    if drop:
        out += f'<rect x="{n(x)}" y="{n(y + drop)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}" fill="{INK}" fill-opacity="0.28" {NS}/>'
    out += f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="{n(r)}" fill="{fill}" {stroke(w_out)}/>'
    if inner:
        i = max(4, min(w, h) * 0.07)
        out += (f'<rect x="{n(x + i)}" y="{n(y + i)}" width="{n(w - 2 * i)}" height="{n(h - 2 * i)}" rx="{n(max(1, r - i))}" '
                f'fill="none" stroke="{rim or WHITE}" stroke-opacity="0.55" stroke-width="{n(max(2, i * 0.5))}"/>')
    return out


def gloss(x, y, w, h, r):
    return (f'<path d="M{n(x + r)} {n(y + h * 0.18)} H{n(x + w - r)}" stroke="#fff" stroke-opacity="0.45" '
            f'stroke-width="{n(max(3, h * 0.09))}" stroke-linecap="round"/>')


def round_button(cx, cy, r, fill, icon, w_out=5):
    return (f'<circle cx="{n(cx)}" cy="{n(cy + r * 0.08)}" r="{n(r)}" fill="{INK}" fill-opacity="0.3" {NS}/>'
            f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{fill}" {stroke(w_out)}/>'
            f'<path d="M{n(cx - r * 0.62)} {n(cy - r * 0.2)} A{n(r * 0.68)} {n(r * 0.68)} 0 0 1 {n(cx + r * 0.1)} {n(cy - r * 0.66)}" '
            f'fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="{n(r * 0.12)}" stroke-linecap="round"/>'
            + icon)


def arrow_left(cx, cy, s):
    p = [(-0.55, 0), (0.05, -0.5), (0.05, -0.2), (0.5, -0.2), (0.5, 0.2), (0.05, 0.2), (0.05, 0.5)]
    return f'<polygon points="{pts([(cx + x * s, cy + y * s) for x, y in p])}" fill="{WHITE}" {stroke(s * 0.09)}/>'


def undo_icon(cx, cy, s):
    return (f'<path d="M{n(cx + s * 0.4)} {n(cy + s * 0.3)} A{n(s * 0.4)} {n(s * 0.4)} 0 1 0 {n(cx - s * 0.25)} {n(cy - s * 0.28)}" '
            f'fill="none" stroke="{INK}" stroke-width="{n(s * 0.3)}" stroke-linecap="round"/>'
            f'<path d="M{n(cx + s * 0.4)} {n(cy + s * 0.3)} A{n(s * 0.4)} {n(s * 0.4)} 0 1 0 {n(cx - s * 0.25)} {n(cy - s * 0.28)}" '
            f'fill="none" stroke="{WHITE}" stroke-width="{n(s * 0.15)}" stroke-linecap="round"/>'
            f'<polygon points="{pts([(cx - s * 0.55, cy - s * 0.55), (cx - s * 0.05, cy - s * 0.42), (cx - s * 0.45, cy - s * 0.02)])}" fill="{WHITE}" {stroke(s * 0.07)}/>')


def reload_icon(cx, cy, s):
    arc = (f'M{n(cx - s * 0.42)} {n(cy + s * 0.1)} A{n(s * 0.42)} {n(s * 0.42)} 0 1 1 {n(cx + s * 0.3)} {n(cy + s * 0.32)}')
    return (f'<path d="{arc}" fill="none" stroke="{INK}" stroke-width="{n(s * 0.3)}" stroke-linecap="round"/>'
            f'<path d="{arc}" fill="none" stroke="{WHITE}" stroke-width="{n(s * 0.15)}" stroke-linecap="round"/>'
            f'<polygon points="{pts([(cx - s * 0.62, cy - s * 0.02), (cx - s * 0.22, cy - s * 0.04), (cx - s * 0.44, cy + s * 0.36)])}" fill="{WHITE}" {stroke(s * 0.07)}/>')


def menu_icon(cx, cy, s):
    return "".join(f'<rect x="{n(cx - s * 0.45)}" y="{n(cy + dy * s - s * 0.09)}" width="{n(s * 0.9)}" height="{n(s * 0.18)}" rx="{n(s * 0.09)}" fill="{WHITE}" {stroke(s * 0.07)}/>'
                   for dy in (-0.32, 0, 0.32))


def bottle(cx, cy, s=1.0, glow=False):
    """The solution bottle: a corked glass bottle of golden potion with a star."""
    body = (f'<path d="M-14 -50 h28 v22 q30 14 30 48 v30 q0 18 -18 18 h-52 q-18 0 -18 -18 v-30 q0 -34 30 -48 z" fill="#cfeaf5" fill-opacity="0.9" {stroke(4)}/>'
            f'<path d="M-40 10 q40 -14 80 0 v20 q0 14 -14 14 h-52 q-14 0 -14 -14 z" fill="{GOLD}" {NS}/>'
            f'<path d="M-40 10 q40 -14 80 0" fill="none" stroke="{GOLD_DARK}" stroke-width="3"/>'
            f'<path d="M-14 -50 h28 v22 q30 14 30 48 v30 q0 18 -18 18 h-52 q-18 0 -18 -18 v-30 q0 -34 30 -48 z" fill="none" {stroke(4)}/>'
            f'<rect x="-12" y="-66" width="24" height="20" rx="5" fill="{WOOD}" {stroke(3.5)}/>'
            f'<path d="M-28 -6 q-6 14 -2 34" fill="none" stroke="#fff" stroke-opacity="0.7" stroke-width="5" stroke-linecap="round"/>'
            + star(4, 24, 13, "#fff3b0", 2.5))
    if glow:
        body = f'<circle cx="0" cy="4" r="62" fill="{GOLD}" fill-opacity="0.25" {NS}/>' + body
    return g(body, cx, cy, s)


def padlock(cx, cy, s, fill=GOLD):
    return g(f'<path d="M-22 -8 v-16 a22 22 0 0 1 44 0 v16" fill="none" stroke="{INK}" stroke-width="14"/>'
             f'<path d="M-22 -8 v-16 a22 22 0 0 1 44 0 v16" fill="none" stroke="#b8b8c0" stroke-width="7"/>'
             f'<rect x="-34" y="-10" width="68" height="54" rx="10" fill="{fill}" {stroke(4)}/>'
             f'<circle cx="0" cy="12" r="8" fill="{INK}"/><rect x="-3.5" y="14" width="7" height="16" rx="3" fill="{INK}"/>'
             f'<path d="M-26 0 h52" stroke="#fff" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>', cx, cy, s)


# --- text buttons -------------------------------------------------------------
# Stretched to rows of 260 to 500 by 69, so drawn at 340 by 69 with corners
# that still read as round when stretched.

# Deep enough that the pale yellow captions stand out on them.
SKINS = {1: ("#b85512", "#e08a44"), 2: ("#3c8428", "#78bf58"), 3: ("#2c68ad", "#74a8e0"), 4: ("#b3302a", "#e07268")}
BW, BH = 340, 69


def text_skin(fill, light):
    return (box(0, 0, BW, BH) +
            f'<rect x="3" y="6" width="{BW - 6}" height="{BH - 8}" rx="26" fill="{INK}" fill-opacity="0.35" {NS}/>'
            f'<rect x="3" y="2" width="{BW - 6}" height="{BH - 8}" rx="26" fill="{fill}" {stroke(4)}/>'
            f'<rect x="11" y="8" width="{BW - 22}" height="{(BH - 8) * 0.42}" rx="14" fill="{light}" fill-opacity="0.45" {NS}/>'
            f'<path d="M22 14 H{BW * 0.45}" stroke="#fff" stroke-opacity="0.6" stroke-width="5" stroke-linecap="round"/>')


def build_buttons():
    for i, (fill, light) in SKINS.items():
        write(LIB, f"ButtonText{i}", text_skin(fill, light), (0, 0, BW, BH))
    # more games: a purple skin with a little tile grid at the left, as far
    # into the rounded end as it stands whole, where the caption's offset
    # leaves room
    grid = "".join(f'<rect x="{16 + c * 17}" y="{17 + r * 17}" width="13" height="13" rx="3" fill="{col}" {stroke(2.5)}/>'
                   for r in range(2) for c, col in enumerate([RED, GOLD] if r == 0 else [BLUE, GREEN]))
    write(LIB, "ButtonMoreGames", text_skin("#6a4eb4", "#a48ede") + grid, (0, 0, BW, BH))
    write(LIB, "BackButton", box(0, 0, 100, 100) + round_button(50, 48, 42, ORANGE, arrow_left(50, 48, 50)), (0, 0, 100, 100))
    check = (f'<path d="M48 86 L72 112 L116 58" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>'
             f'<path d="M48 86 L72 112 L116 58" fill="none" stroke="{WHITE}" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"/>')
    cross = (f'<path d="M54 56 L106 108 M106 56 L54 108" fill="none" stroke="{INK}" stroke-width="26" stroke-linecap="round"/>'
             f'<path d="M54 56 L106 108 M106 56 L54 108" fill="none" stroke="{WHITE}" stroke-width="13" stroke-linecap="round"/>')
    write(LIB, "YesBtn", box(0, 0, 160, 166) + round_button(80, 80, 70, GREEN, check, 6), (0, 0, 160, 166))
    write(LIB, "NoBtn", box(0, 0, 160, 166) + round_button(80, 80, 70, RED, cross, 6), (0, 0, 160, 166))
    # the three buttons of the reset check carry one, two and three pips
    for k, col in ((1, GOLD), (2, SKY), (3, PINK)):
        pips = "".join(f'<circle cx="{n(45.5 + (j - (k - 1) / 2) * 20)}" cy="44" r="7.5" fill="{INK}"/>' for j in range(k))
        write(LIB, f"ChoiceBtn{k}", box(0, 0, 91, 91) + round_button(45.5, 44, 39, col, pips, 4.5), (0, 0, 91, 91))
    speaker = (f'<path d="M40 62 h18 l26 -22 v74 l-26 -22 h-18 z" fill="{WHITE}" {stroke(5)}/>')
    waves = (f'<path d="M96 58 q12 19 0 38 M108 46 q22 31 0 62" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round"/>')
    note = (f'<path d="M66 104 V46 L108 36 V92" fill="none" stroke="{INK}" stroke-width="13" stroke-linejoin="round"/>'
            f'<path d="M66 104 V46 L108 36 V92" fill="none" stroke="{WHITE}" stroke-width="6" stroke-linejoin="round"/>'
            f'<ellipse cx="56" cy="106" rx="14" ry="11" fill="{WHITE}" {stroke(4)}/><ellipse cx="98" cy="94" rx="14" ry="11" fill="{WHITE}" {stroke(4)}/>')
    slash = (f'<path d="M36 118 L118 36" stroke="{INK}" stroke-width="18" stroke-linecap="round"/>'
             f'<path d="M36 118 L118 36" stroke="{RED}" stroke-width="9" stroke-linecap="round"/>')
    for name, icon, col in (("Sound", speaker + waves, BLUE), ("Music", note, PURPLE)):
        write(LIB, f"{name}On", box(0, 0, 153, 153) + round_button(76.5, 74, 66, col, icon, 5.5), (0, 0, 153, 153))
        off_icon = icon if name == "Music" else speaker
        write(LIB, f"{name}Off", box(0, 0, 153, 153) + round_button(76.5, 74, 66, "#9a8f88", off_icon + slash, 5.5), (0, 0, 153, 153))
    # solution button of the in-game menu: a plate with the bottle on the
    # right; the caption sits left of centre, clear of the bottle and of
    # the plate's foot
    sol = (box(0, 0, 302, 154) + plate(4, 8, 294, 138, 34, "#4a8fd0", drop=6) + gloss(4, 8, 294, 138, 34) +
           part("container", bottle(0, 0, 0.55, glow=True), 258, 78))
    write(LIB, "SolutionButton", sol, (0, 0, 302, 154), parts="container")
    # share and achievement buttons: our own plain glyphs (a speech bubble, a
    # share fork, a trophy), no company's mark
    bubble = (f'<path d="M24 30 h48 a12 12 0 0 1 12 12 v20 a12 12 0 0 1 -12 12 h-26 l-14 12 v-12 h-8 a12 12 0 0 1 -12 -12 v-20 a12 12 0 0 1 12 -12 z" fill="{WHITE}" {stroke(4)}/>'
              f'<path d="M28 46 h40 M28 58 h26" stroke="{SKY}" stroke-width="5" stroke-linecap="round"/>')
    share = (f'<path d="M34 52 L62 36 M34 52 L62 70" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
             f'<path d="M34 52 L62 36 M34 52 L62 70" stroke="{WHITE}" stroke-width="4" stroke-linecap="round"/>'
             + "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="{WHITE}" {stroke(4)}/>' for x, y in ((34, 52), (64, 35), (64, 71))))
    trophy = (f'<path d="M30 30 h36 v14 a18 18 0 0 1 -36 0 z" fill="{GOLD}" {stroke(4)}/>'
              f'<path d="M30 34 h-8 a8 8 0 0 0 8 14 M66 34 h8 a8 8 0 0 1 -8 14" fill="none" {stroke(4)}/>'
              f'<path d="M44 62 h8 v8 h8 v8 h-24 v-8 h8 z" fill="{GOLD_DARK}" {stroke(3.5)}/>'
              + star(48, 42, 7, "#fff3b0", 2))
    for name, icon, col in (("ButtonTwitter", bubble, "#3fa9e0"), ("ButtonFacebook", share, "#4a6fc0"),
                            ("lib_btn_leaderborad_google", trophy, GREEN)):
        write(LIB, name, box(0, 0, 96, 102) + plate(4, 6, 88, 88, 22, col, drop=6) + gloss(4, 6, 88, 88, 22) + g(icon, 0, 0), (0, 0, 96, 102))


# --- stars, results pieces, badges --------------------------------------------

def build_stars():
    # origin at the top-left of its 73-unit square: a star that flies into a
    # slot lands with its origin on the slot's corner
    write(LIB, "Star", box(0, 0, 73, 73) + star(36.5, 38.5, 34, GOLD, 3.5), (0, 0, 73, 73))
    slots = "".join(
        f'<rect x="{x}" y="31" width="73" height="73" rx="18" fill="#6b4a36" {stroke(3)}/>'
        f'<polygon points="{pts(star_points(x + 36.5, 68, 25, 12))}" fill="#4e3424" {NS}/>'
        for x in (31, 110, 189))
    write(LIB, "PlaceForStars", box(0, 0, 293, 135) + plate(4, 6, 285, 123, 40, WOOD, drop=6) + slots, (0, 0, 293, 135),
          parts="-", origin="top-left; slots 73x73 at x 31,110,189 y 31")
    ribbon = (f'<path d="M-30 20 L-44 78 L-22 66 L-12 88 L4 28 Z M30 20 L44 78 L22 66 L12 88 L-4 28 Z" fill="{RED}" {stroke(4)}/>')
    medal = (f'<circle cx="0" cy="0" r="48" fill="{GOLD}" {stroke(5)}/>'
             f'<circle cx="0" cy="0" r="37" fill="none" stroke="{GOLD_DARK}" stroke-width="4"/>' + star(0, 2, 27, "#fff3b0", 3) +
             "".join(f'<polygon points="{pts(star_points(x, y, r, r * 0.4, 4, 0))}" fill="#fff3b0" {stroke(2)}/>' for x, y, r in ((-52, -40, 10), (56, -30, 8), (50, 44, 7))))
    write(LIB, "NewRecord", box(-62, -56, 124, 150) + ribbon + medal, (-62, -56, 124, 150), origin="medal centre")
    write(LIB, "BottleSolution", box(-50, -70, 100, 136) + bottle(0, 0, 1.0), (-50, -70, 100, 136), origin="bottle centre")


# --- head-up display of the game screen ----------------------------------------
# At 0.85 at (495, 35): the labels "Level" (530, 47), "Solution" (511, 155)
# and "moves" (552, 285) of the layout fall on the plates below.

def hud():
    W, H = 350, 340
    board = (plate(6, 4, 338, 330, 30, WOOD, drop=8) +
             "".join(f'<path d="M20 {y} H330" stroke="{WOOD_DARK}" stroke-opacity="0.45" stroke-width="3" stroke-linecap="round"/>' for y in (60, 120, 180, 240, 300)) +
             "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{WOOD_DARK}" {stroke(2)}/>' for x, y in ((22, 20), (328, 20), (22, 318), (328, 318))))
    cooler = part("cooler", board)
    level_plate = plate(20, 12, 150, 90, 18, "#7a4a2e", drop=0, inner=False)
    # the round buttons stand clear above the moves bar, and the count's
    # baseline is the label's
    moves_plate = plate(40, 288, 270, 44, 16, "#7a4a2e", drop=0, inner=False)
    sol_plate = plate(16, 138, 160, 146, 22, "#7a4a2e", drop=0, inner=False)
    btn = lambda name, y, col, icon: part(name, round_button(0, 0, 42, col, icon(0, 0, 52)), 272, y)
    solution = part("solution",
                    f'<g id="frame1">{plate(-62, -44, 124, 96, 24, BLUE, drop=6)}{gloss(-62, -44, 124, 96, 24)}{bottle(0, 2, 0.72, glow=True)}</g>'
                    f'<g id="frame2">{plate(-62, -38, 124, 96, 24, "#3a74ad", drop=0)}{bottle(0, 8, 0.68, glow=True)}</g>', 96, 226)
    body = (box(0, 0, W, H) + cooler + level_plate + sol_plate + moves_plate +
            text_part("lvl", 95, 88, 32, "1-1", WHITE) +
            text_part("moves", 262, 323, 30, "0", GOLD) +
            btn("btnMenu", 52, ORANGE, menu_icon) +
            btn("btnReload", 146, GREEN, reload_icon) +
            btn("btnUndo", 240, RED, undo_icon) +
            solution + part("container", "", 96, 226))
    write(LIB, "BgObjects", body, (0, 0, W, H),
          parts="cooler,lvl(text),moves(text),btnMenu,btnReload,btnUndo,solution(frames 2),container(empty)")


def door():
    """The pantry door beside the cat, hinged on its left; frame 5 of 9 is
    wide open, the food's way out."""
    W, H = 110, 150
    out = []
    N = 9
    for i in range(N):
        k = i / ((N - 1) / 2) if i <= (N - 1) / 2 else (N - 1 - i) / ((N - 1) / 2)
        open_ = math.sin(k * math.pi / 2)
        leaf_w = 86 * math.cos(open_ * math.pi * 0.47)
        frame = (box(0, 0, W, H) +
                 f'<path d="M4 146 V24 a51 22 0 0 1 102 0 V146 Z" fill="{WOOD_DARK}" {stroke(5)}/>'
                 f'<path d="M12 146 V30 a43 16 0 0 1 86 0 V146 Z" fill="#2e1a10" {NS}/>'
                 # inside the pantry: shelves and jars
                 f'<path d="M14 70 H96 M14 112 H96" stroke="#6b4026" stroke-width="5"/>'
                 f'<rect x="22" y="48" width="18" height="22" rx="4" fill="#d35b3f" {stroke(2.5)}/>'
                 f'<rect x="60" y="52" width="22" height="18" rx="4" fill="{GOLD}" {stroke(2.5)}/>'
                 f'<circle cx="40" cy="100" r="10" fill="#f6d37a" {stroke(2.5)}/>')
        # leaf, foreshortened as it swings open towards the viewer on the left hinge
        lx = 12
        skew = 10 * open_
        leaf = [(lx, 30 - skew * 0.2), (lx + leaf_w, 32 + skew), (lx + leaf_w, 146 + skew * 0.6), (lx, 146)]
        if leaf_w > 3:
            frame += (f'<polygon points="{pts(leaf)}" fill="{WOOD}" {stroke(4)}/>'
                      f'<polygon points="{pts([(lx + leaf_w * 0.15, 44), (lx + leaf_w * 0.85, 46 + skew * 0.8), (lx + leaf_w * 0.85, 84 + skew * 0.7), (lx + leaf_w * 0.15, 84)])}" fill="{WOOD_LIGHT}" fill-opacity="0.6" {stroke(2.5)}/>'
                      f'<polygon points="{pts([(lx + leaf_w * 0.15, 96), (lx + leaf_w * 0.85, 98 + skew * 0.65), (lx + leaf_w * 0.85, 134 + skew * 0.6), (lx + leaf_w * 0.15, 134)])}" fill="{WOOD_LIGHT}" fill-opacity="0.6" {stroke(2.5)}/>'
                      f'<circle cx="{n(lx + leaf_w * 0.85 - 4)}" cy="{n(94 + skew * 0.7)}" r="{n(max(1.5, 5 * leaf_w / 86))}" fill="{GOLD}" {stroke(2)}/>')
        frame += f'<path d="M0 147 H110" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
        out.append(frame)
    write_clip(LIB, "DoorAnim", out, (-4, -4, W + 8, H + 20), origin="top-left; frame 5 of 9 fully open")


def mini_help():
    # the hint box, wide for the room above or below the board, and squarer
    # for the room beside it on a wide screen
    for name, W, H in (("MiniHelp2_BG", 520, 200), ("MiniHelp2_Side", 400, 340)):
        write(LIB, name, box(0, 0, W, H) + plate(6, 6, W - 12, H - 16, 36, "#5b3b2a", rim=GOLD, drop=8) +
              f'<path d="M30 22 H{W - 30}" stroke="#fff" stroke-opacity="0.18" stroke-width="6" stroke-linecap="round"/>'
              + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{GOLD}" fill-opacity="0.7" {NS}/>' for x, y in ((26, 26), (W - 26, 26), (26, H - 34), (W - 26, H - 34))),
              (0, 0, W, H))


def build():
    build_buttons()
    build_stars()
    hud()
    door()
    mini_help()
