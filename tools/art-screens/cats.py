"""Every look of the cat as a clip."""

import math
from common import INK, WHITE, NS, n, box, stroke, g, write_clip, wave, ease, shadow, star
from cat import Pose, cat, bowl

LIB = "game"

# The game cat sits right of its bowl, below the door. Its origin is the
# clip's top-left; the food that flies out of the door lands in the bowl.
GAME_BOX = box(-20, -20, 360, 360)
GAME_CAT = (190, 330)
BOWL = (42, 322)
THOUGHT = (62, 30)   # centre of the yawning cat's thought bubble: the `sausage` part


def game_frame(pose, full=False, extra=""):
    return GAME_BOX + bowl(*BOWL, full=full) + cat(pose, *GAME_CAT) + extra


def tail(i, count, cycles=1, amp=0.6, phase=0):
    return amp * wave(i, count, cycles, phase)


def watch():
    out = []
    N = 40
    for i in range(N):
        t = i / N
        look = math.sin(2 * math.pi * t)           # the gaze sweeps over the board and back
        blink = i in (13, 14, 33)
        p = Pose(look_x=-0.6 + 0.6 * look, look_y=0.2, tilt=-4 * look, head_x=-3 * look,
                 tail=tail(i, N, 2), eyes="blink" if blink else "open", mouth="smile",
                 squash=1 + 0.012 * wave(i, N, 2))
        out.append(game_frame(p))
    return out


def angry():
    out = []
    N = 12
    for i in range(N):
        shake = 4 * wave(i, N, 3)
        p = Pose(eyes="angry", mouth="hiss", mouth_open=0.6 + 0.4 * abs(wave(i, N, 2)), ears=0.55, puff=0.8 + 0.2 * wave(i, N, 2),
                 head_x=shake, tilt=shake, tail=0.9 * wave(i, N, 2), paw_r=60 + 25 * abs(wave(i, N, 1)) if i < 8 else None,
                 squash=1.03)
        marks = "".join(
            f'<path d="M{n(x)} {n(y)} l{n(dx)} {n(dy)}" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
            for x, y, dx, dy in [(95, 70, -16, -14), (90, 95, -20, -2), (285, 70, 16, -14), (290, 95, 20, -2)])
        out.append(game_frame(p, extra=marks if i % 2 == 0 else ""))
    return out


def crying():
    out = []
    N = 24
    for i in range(N):
        t = i / N
        p = Pose(eyes="sad" if i % 12 not in (5, 6) else "shut", mouth="frown" if i % 12 < 8 else "o", mouth_open=0.4,
                 tears=(t * 2) % 1.0, ears=0.45, head_y=6 + 3 * wave(i, N, 2), tilt=6 * wave(i, N, 1),
                 squash=0.97 + 0.02 * wave(i, N, 2), tail=-0.5 + 0.2 * wave(i, N, 1))
        out.append(game_frame(p))
    return out


def eat():
    out = []
    N = 12
    for i in range(N):
        # one bite per loop: the paws bring a bite to the mouth, the cat chews
        # and swallows; the last frame is the swallowed, content cat.
        t = i / (N - 1)
        lift = math.sin(math.pi * min(1, t * 2.2))
        paw = 150 - 40 * (1 - lift) if t < 0.5 else None
        chew = abs(math.sin(t * math.pi * 4)) if 0.25 < t < 0.92 else 0
        p = Pose(eyes="happy" if 0.3 < t < 0.9 else "open", look_x=-0.4, look_y=0.6,
                 mouth="chew" if chew > 0.05 else "smile", mouth_open=chew,
                 paw_l=paw, paw_r=paw, paw_len=0.9, head_y=4 * chew, tail=0.5 * wave(i, N, 1), blush=0.6)
        out.append(game_frame(p, full=True))
    return out


def joyful():
    out = []
    N = 24
    for i in range(N):
        t = i / (N - 1)
        hop = abs(math.sin(t * math.pi * 3)) * 36 * (1 - t * 0.6)
        arms = 150 - 20 * wave(i, N, 3) if t < 0.85 else 150 - (t - 0.85) / 0.15 * 20
        p = Pose(eyes="happy", mouth="grin", lift=hop, squash=1 - 0.04 * (1 - hop / 36),
                 paw_l=arms, paw_r=arms, sparkle=t * 3, blush=1, tail=0.8 * wave(i, N, 3))
        out.append(game_frame(p))
    return out


def thought(size):
    """The thought bubble the yawning cat dreams in, growing with size 0..1."""
    if size <= 0:
        return ""
    cx, cy = THOUGHT
    r = 48 * size
    dots = "".join(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rr * size)}" fill="{WHITE}" {stroke(3)}/>'
                   for x, y, rr in [(120, 118, 7), (104, 96, 10)])
    return dots + f'<circle cx="{cx}" cy="{cy}" r="{n(r)}" fill="{WHITE}" {stroke(4)}/>'


def sausage_part(size, dy=0.0):
    """The part whose contents the game replaces by the level's food; drawn
    here as a plain sausage centred on the part's origin."""
    s = max(size, 0.01)
    food = (f'<g transform="scale({n(s)})"><path d="M-28 6 Q-30 -14 -8 -12 Q8 -10 20 -18 Q34 -20 30 -4 Q26 14 4 12 Q-10 10 -22 16 Q-30 18 -28 6 Z" '
            f'fill="#d35b3f" {stroke(3)}/></g>')
    return f'<g id="sausage" transform="translate({n(THOUGHT[0])} {n(THOUGHT[1] + dy)})">{food}</g>'


def gape():
    out = []
    N = 36
    for i in range(N):
        t = i / (N - 1)
        yawn = math.sin(math.pi * min(1, i / 14)) if i < 14 else 0
        stretch = yawn
        bubble = ease(min(1, max(0, (i - 10) / 6)))
        p = Pose(eyes="shut" if yawn > 0.25 else ("half" if i >= 14 else "open"),
                 look_x=-0.8, look_y=-0.9, mouth="yawn" if yawn > 0.1 else "smile", mouth_open=yawn,
                 tilt=-6 * yawn - (5 if i >= 14 else 0), head_y=-6 * yawn,
                 paw_l=160 * stretch if stretch > 0.3 else None, paw_r=160 * stretch if stretch > 0.3 else None,
                 squash=1 + 0.05 * stretch, tail=tail(i, N, 1.5), blush=0.3 if i >= 14 else 0)
        body = game_frame(p)
        if bubble > 0:
            # the cat dreams of the level's food: the bubble with the part
            bob = 3 * wave(i, N, 2)
            # the part stays a direct child of the frame, with the bob in its own translate
            body += g(thought(bubble), 0, bob) + sausage_part(bubble, bob)
        out.append(body)
    return out


# --- results cat ------------------------------------------------------------
# Drawn at 0.8 by the results screen at (540, 315); the cat stands on the
# cushion at the bottom right, clear of the star slots.

RES_BOX = box(130, -10, 200, 280)
RES_CAT = (240, 262)
RES_S = 0.78


def happy():
    out = []
    N = 26
    for i in range(N):
        if i < 18:
            t = i / 17
            hop = abs(math.sin(t * math.pi * 2)) * 46
            arms = 150 + 15 * wave(i, 18, 2)
            p = Pose(eyes="happy", mouth="grin", lift=hop, squash=1 - 0.05 * (1 - hop / 46),
                     paw_l=arms, paw_r=arms if i % 6 < 3 else 120, sparkle=t * 2, blush=1, tail=0.8 * wave(i, 18, 2))
        else:
            # frames 18..21 are where the cat stops, by the stars: three stars
            # stop on the proudest pose, none on the calmest.
            k = i - 18
            arms = [160, 120, 80, None, None, None, None, None][k]
            p = Pose(eyes="happy" if k < 2 else "open", mouth="grin" if k == 0 else "smile", paw_l=arms if k < 1 else None,
                     paw_r=arms, blush=1 - k * 0.2, sparkle=0.5 if k == 0 else 0, tail=0.3 * (k - 3) / 3,
                     look_x=-0.5, look_y=-0.2)
        out.append(RES_BOX + cat(p, *RES_CAT, RES_S))
    return out


# --- menu cat -----------------------------------------------------------------
# Drawn at 0.7 at (10 - m, 249) in the main menu, sitting on the floor at the
# left; catching, it leaps at the food that the mouse drags along the top.

MENU_BOX = box(0, -260, 360, 760)
MENU_CAT = (170, 480)
MENU_S = 1.25


def rest_pose(**kw):
    d = dict(look_x=0.6, look_y=-0.8, tail=0.3, mouth="smile")
    d.update(kw)
    return Pose(**d)


def catch():
    out = []
    N = 20
    for i in range(N):
        if i == 0 or i == N - 1:
            p = rest_pose()
        else:
            t = (i - 1) / (N - 3)
            if t < 0.2:              # crouch
                c = t / 0.2
                p = rest_pose(squash=1 - 0.15 * c, ears=0.3 * c, eyes="wide", look_y=-1)
            elif t < 0.7:            # leap and swipe
                c = (t - 0.2) / 0.5
                lift = math.sin(math.pi * c) * 250
                p = rest_pose(lift=lift, squash=1.08, paw_r=170 - 60 * c, paw_l=120, paw_len=1.2, eyes="wide",
                              mouth="open", mouth_open=0.7, look_y=-1, tail=-0.8)
            else:                    # land and settle
                c = (t - 0.7) / 0.3
                p = rest_pose(squash=0.9 + 0.1 * c, eyes="happy" if c < 0.7 else "open", mouth="grin" if c < 0.7 else "smile",
                              tail=0.3 + 0.5 * wave(int(c * 6), 6, 1))
        out.append(MENU_BOX + cat(p, *MENU_CAT, MENU_S))
    return out


def nya():
    out = []
    N = 20
    for i in range(N):
        t = i / (N - 1)
        k = math.sin(math.pi * t)
        p = rest_pose(eyes="happy" if 0.1 < t < 0.9 else "open", mouth="o" if 0.3 < t < 0.7 else "smile", mouth_open=k,
                      tilt=12 * k * wave(i, N, 1.5), paw_l=150 * k if k > 0.3 else None, blush=k, sparkle=t * 2 if k > 0.3 else 0,
                      tail=0.3 + 0.7 * wave(i, N, 2))
        hearts = ""
        if 0.25 < t < 0.9:
            hy = -230 - 90 * (t - 0.25)
            hearts = g(f'<path d="M0 8 C-22 -8 -10 -26 0 -12 C10 -26 22 -8 0 8 Z" fill="#f0707e" {stroke(3)}/>', 280, MENU_CAT[1] + hy * MENU_S * 0.6 - 60, 1.4)
        out.append(MENU_BOX + cat(p, *MENU_CAT, MENU_S) + hearts)
    return out


def build():
    write_clip(LIB, "CatWatch", watch(), (-20, -20, 360, 360))
    write_clip(LIB, "CatAngry", angry(), (-20, -20, 360, 360))
    write_clip(LIB, "CatCrying", crying(), (-20, -20, 360, 360))
    write_clip(LIB, "CatEat", eat(), (-20, -20, 360, 360))
    write_clip(LIB, "CatJoyful", joyful(), (-20, -20, 360, 360))
    write_clip(LIB, "CatGape", gape(), (-20, -20, 360, 360), parts="sausage (frames 12-36)")
    write_clip(LIB, "HappyCat", happy(), (130, -10, 200, 280))
    write_clip(LIB, "CatCatch", catch(), (0, -260, 360, 760), origin="top-left (holder: first child)")
    write_clip(LIB, "CatNya", nya(), (0, -260, 360, 760), origin="top-left (holder: first child)")
