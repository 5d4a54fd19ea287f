"""The cat, drawn from a pose: one ginger cat sitting, seen from the front
and a little from the left, with its origin between its hind feet on the
ground. Every look of the cat (watching, angry, crying, eating, joyful,
yawning, the results cat, the menu cat) is a list of poses, one per frame.
"""

import math
from common import INK, CREAM, WHITE, PINK, RED, SKY, NS, n, pts, stroke, shadow, g

FUR = "#f0a04b"
FUR_DARK = "#d9782f"
FUR_LIGHT = "#fbd9a8"
NOSE = "#e8707e"
EYE = "#7cc04a"


class Pose:
    def __init__(self, **kw):
        self.lift = 0.0        # the whole cat up (a jump), units
        self.squash = 1.0      # vertical squash of the body (1 = normal)
        self.lean = 0.0        # lean of the upper body, degrees (negative: to the left)
        self.head_x = 0.0
        self.head_y = 0.0
        self.tilt = 0.0        # head tilt, degrees
        self.eyes = "open"     # open, blink, half, happy, angry, sad, shut, wide
        self.look_x = 0.0      # pupils, -1..1
        self.look_y = 0.0
        self.mouth = "smile"   # smile, flat, open, yawn, hiss, frown, chew, grin, o
        self.mouth_open = 0.5  # 0..1 for open, yawn, hiss, chew
        self.ears = 0.0        # 0 up, 1 flat back
        self.paw_l = None      # None: on the ground; else angle in degrees from down (positive: outwards/up)
        self.paw_r = None
        self.paw_len = 1.0
        self.tail = 0.0        # tail swing, -1..1
        self.tears = 0.0       # 0..1: tears run down the cheeks
        self.blush = 0.0
        self.puff = 0.0        # fur standing up (angry)
        self.sparkle = 0.0     # little stars around the head (joy)
        self.zzz = 0.0
        self.__dict__.update(kw)


def _tail(p):
    sw = p.tail * 40
    d = (f"M55 -30 C110 -30 {n(130 + sw * 0.3)} -80 {n(118 + sw)} -140 "
         f"C{n(112 + sw)} -165 {n(92 + sw)} -170 {n(96 + sw * 0.9)} -150")
    tip = (118 + sw, -140)
    return (f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="27" stroke-linecap="round"/>'
            f'<path d="{d}" fill="none" stroke="{FUR}" stroke-width="20" stroke-linecap="round"/>'
            f'<path d="M{n(tip[0] - 6)} {n(tip[1] - 10)} l10 18" fill="none" stroke="{FUR_DARK}" stroke-width="7" stroke-linecap="round"/>')


def _body(p):
    rx = 74 + p.puff * 6
    ry = 92 * p.squash
    cy = -ry
    body = f'<ellipse cx="0" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{FUR}" {stroke(4)}/>'
    if p.puff:
        spikes = []
        for i in range(14):
            a = math.radians(-170 + i * 12)
            x, y = rx * math.cos(a), cy + ry * math.sin(a)
            spikes.append(f'<path d="M{n(x)} {n(y)} l{n(math.cos(a) * 14 * p.puff)} {n(math.sin(a) * 14 * p.puff)}" '
                          f'stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
        body = "".join(spikes) + body
    belly = f'<ellipse cx="-6" cy="{n(cy + ry * 0.2)}" rx="{n(rx * 0.55)}" ry="{n(ry * 0.66)}" fill="{FUR_LIGHT}" {NS}/>'
    stripes = "".join(
        f'<path d="M{n(sx * rx * 0.98)} {n(cy + dy * ry)} q{n(-sx * 18)} 4 {n(-sx * 26)} 12" fill="none" stroke="{FUR_DARK}" stroke-width="7" stroke-linecap="round"/>'
        for sx in (1, -1) for dy in (-0.35, 0.05, 0.42))
    feet = (f'<ellipse cx="-36" cy="-8" rx="26" ry="14" fill="{FUR_LIGHT}" {stroke(4)}/>'
            f'<ellipse cx="36" cy="-8" rx="26" ry="14" fill="{FUR_LIGHT}" {stroke(4)}/>'
            f'<path d="M-42 -12 v6 M-32 -12 v6 M30 -12 v6 M40 -12 v6" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
    return body + belly + stripes + feet


def _leg(side, p, angle):
    """A front leg from the shoulder; angle None: the paw rests on the ground."""
    sx = -1 if side == "l" else 1
    shoulder = (sx * 34, -150 * p.squash)
    if angle is None:
        foot = (sx * 22, -14)
        d = f"M{n(shoulder[0])} {n(shoulder[1])} L{n(foot[0])} {n(foot[1])}"
        return (f'<path d="{d}" stroke="{INK}" stroke-width="30" stroke-linecap="round"/>'
                f'<path d="{d}" stroke="{FUR}" stroke-width="23" stroke-linecap="round"/>'
                f'<ellipse cx="{n(foot[0])}" cy="{n(foot[1] + 2)}" rx="17" ry="11" fill="{FUR_LIGHT}" {stroke(3.5)}/>')
    a = math.radians(angle)
    L = 78 * p.paw_len
    end = (shoulder[0] + sx * math.sin(a) * L, shoulder[1] + math.cos(a) * L)
    d = f"M{n(shoulder[0])} {n(shoulder[1])} L{n(end[0])} {n(end[1])}"
    return (f'<path d="{d}" stroke="{INK}" stroke-width="30" stroke-linecap="round"/>'
            f'<path d="{d}" stroke="{FUR}" stroke-width="23" stroke-linecap="round"/>'
            f'<circle cx="{n(end[0])}" cy="{n(end[1])}" r="17" fill="{FUR_LIGHT}" {stroke(3.5)}/>'
            f'<circle cx="{n(end[0])}" cy="{n(end[1])}" r="6" fill="{PINK}" {NS}/>')


def _eye(cx, cy, p, side):
    sx = -1 if side == "l" else 1
    e = p.eyes
    lx, ly = p.look_x * 6, p.look_y * 5
    if e in ("open", "wide", "angry", "sad", "half"):
        ry = {"open": 15, "wide": 18, "angry": 12, "sad": 14, "half": 9}[e]
        out = (f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="13" ry="{ry}" fill="{WHITE}" {stroke(3.5)}/>'
               f'<ellipse cx="{n(cx + lx)}" cy="{n(cy + ly)}" rx="8" ry="{min(ry - 2, 11)}" fill="{EYE}" {NS}/>'
               f'<ellipse cx="{n(cx + lx)}" cy="{n(cy + ly)}" rx="4" ry="{min(ry - 4, 8)}" fill="{INK}" {NS}/>'
               f'<circle cx="{n(cx + lx - 3)}" cy="{n(cy + ly - 4)}" r="2.6" fill="#fff" {NS}/>')
        if e == "half":
            out += f'<path d="M{n(cx - 15)} {n(cy - 2)} h30" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
            out += f'<rect x="{n(cx - 14)}" y="{n(cy - 12)}" width="28" height="9" fill="{FUR}" {NS}/>'
        if e == "angry":
            out += f'<path d="M{n(cx + sx * 16)} {n(cy - 26)} L{n(cx - sx * 14)} {n(cy - 13)}" stroke="{INK}" stroke-width="6" stroke-linecap="round"/>'
        if e == "sad":
            out += f'<path d="M{n(cx + sx * 14)} {n(cy - 18)} L{n(cx - sx * 12)} {n(cy - 27)}" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
        return out
    if e == "happy":
        return f'<path d="M{n(cx - 13)} {n(cy + 4)} Q{n(cx)} {n(cy - 14)} {n(cx + 13)} {n(cy + 4)}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    if e == "shut":
        return f'<path d="M{n(cx - 13)} {n(cy - 2)} Q{n(cx)} {n(cy + 10)} {n(cx + 13)} {n(cy - 2)}" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
    return f'<path d="M{n(cx - 13)} {n(cy)} h26" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'  # blink


def _mouth(p):
    m, o = p.mouth, p.mouth_open
    y = 22
    if m == "smile":
        return f'<path d="M-16 {y - 2} q8 9 16 0 q8 9 16 0" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
    if m == "grin":
        return (f'<path d="M-20 {y - 3} q20 26 40 0 z" fill="#b3303c" {stroke(3.5)}/>'
                f'<path d="M-8 {y + 8} q8 6 16 0" fill="{PINK}" {NS}/>')
    if m == "flat":
        return f'<path d="M-10 {y + 2} h20" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
    if m == "frown":
        return f'<path d="M-14 {y + 8} q14 -12 28 0" fill="none" stroke="{INK}" stroke-width="3.5" stroke-linecap="round"/>'
    if m == "o":
        return f'<ellipse cx="0" cy="{y + 4}" rx="7" ry="{n(6 + o * 6)}" fill="#b3303c" {stroke(3)}/>'
    if m in ("open", "chew"):
        h = 4 + o * 16
        return (f'<path d="M-14 {y} Q0 {n(y + h * 2)} 14 {y} Q0 {n(y + 4)} -14 {y} z" fill="#b3303c" {stroke(3.5)}/>'
                f'<ellipse cx="0" cy="{n(y + h * 0.9)}" rx="7" ry="{n(max(1, h * 0.35))}" fill="{PINK}" {NS}/>')
    if m == "yawn":
        h = 6 + o * 34
        return (f'<ellipse cx="0" cy="{n(y + h * 0.45)}" rx="{n(12 + o * 10)}" ry="{n(h * 0.55)}" fill="#8e2430" {stroke(3.5)}/>'
                f'<ellipse cx="0" cy="{n(y + h * 0.75)}" rx="{n(7 + o * 6)}" ry="{n(h * 0.2)}" fill="{PINK}" {NS}/>'
                f'<path d="M{n(-9 - o * 6)} {n(y - h * 0.05)} l3 7 l3 -7 M{n(3 + o * 6)} {n(y - h * 0.05)} l3 7 l3 -7" fill="{WHITE}" {stroke(1.5)}/>')
    if m == "hiss":
        h = 6 + o * 14
        return (f'<path d="M-20 {y} Q0 {n(y + h * 2)} 20 {y} Q0 {n(y - 6)} -20 {y} z" fill="#8e2430" {stroke(3.5)}/>'
                f'<path d="M-12 {y - 1} l4 10 l4 -9 M4 {y - 1} l4 10 l4 -10" fill="{WHITE}" {stroke(1.5)}/>')
    return ""


def _head(p):
    ears_t = p.ears
    ear = []
    for sx in (-1, 1):
        tip = (sx * (62 + ears_t * 30), -70 + ears_t * 42)
        base1 = (sx * 22, -52)
        base2 = (sx * 70, -22)
        ear.append(f'<polygon points="{pts([base1, tip, base2])}" fill="{FUR}" {stroke(4)}/>')
        inner = [(base1[0] * 0.9 + tip[0] * 0.1 + sx * 8, base1[1] + 10), (tip[0] * 0.85 + sx * 2, tip[1] * 0.8 + 2), (base2[0] * 0.85, base2[1] - 4)]
        ear.append(f'<polygon points="{pts(inner)}" fill="{PINK}" {NS}/>')
    face = (f'<ellipse cx="0" cy="0" rx="84" ry="66" fill="{FUR}" {stroke(4)}/>'
            f'<path d="M-12 -64 l4 22 M0 -66 v24 M12 -64 l-4 22" stroke="{FUR_DARK}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="M-84 -4 h18 M-82 10 h14 M84 -4 h-18 M82 10 h-14" stroke="{FUR_DARK}" stroke-width="6" stroke-linecap="round"/>'
            f'<ellipse cx="0" cy="22" rx="38" ry="26" fill="{FUR_LIGHT}" {NS}/>')
    eyes = _eye(-32, -8, p, "l") + _eye(32, -8, p, "r")
    nose = f'<path d="M-8 6 h16 l-8 9 z" fill="{NOSE}" {stroke(3)}/><path d="M0 15 v5" stroke="{INK}" stroke-width="3"/>'
    whiskers = "".join(f'<path d="M{sx * 40} {n(16 + dy)} l{sx * 46} {n(dy * 1.4)}" stroke="{INK}" stroke-width="2.2" stroke-linecap="round" stroke-opacity="0.8"/>'
                       for sx in (-1, 1) for dy in (-4, 4))
    cheeks = ""
    if p.blush:
        cheeks = (f'<ellipse cx="-52" cy="18" rx="13" ry="8" fill="#f0707e" fill-opacity="{n(0.55 * p.blush)}" {NS}/>'
                  f'<ellipse cx="52" cy="18" rx="13" ry="8" fill="#f0707e" fill-opacity="{n(0.55 * p.blush)}" {NS}/>')
    tears = ""
    if p.tears:
        for sx in (-1, 1):
            ln = 8 + p.tears * 42
            tears += (f'<path d="M{sx * 36} 4 q{sx * 6} {n(ln * 0.5)} {sx * 2} {n(ln)}" fill="none" stroke="{SKY}" stroke-width="8" stroke-linecap="round"/>'
                      f'<circle cx="{sx * 38}" cy="{n(8 + ln)}" r="{n(4 + p.tears * 3)}" fill="{SKY}" {stroke(2)}/>')
    body = "".join(ear) + face + eyes + cheeks + nose + _mouth(p) + whiskers + tears
    return g(body, p.head_x, -208 * p.squash + p.head_y, rot=p.tilt)


def _extras(p):
    out = ""
    if p.sparkle:
        for i, (x, y) in enumerate([(-110, -270), (100, -300), (125, -200), (-120, -180)]):
            r = 6 + 8 * abs(math.sin(p.sparkle * math.pi + i))
            star4 = [(x, y - r), (x + r * 0.3, y - r * 0.3), (x + r, y), (x + r * 0.3, y + r * 0.3),
                     (x, y + r), (x - r * 0.3, y + r * 0.3), (x - r, y), (x - r * 0.3, y - r * 0.3)]
            out += f'<polygon points="{pts(star4)}" fill="#fff3b0" {stroke(2)}/>'
    return out


def cat(p, x=0, y=0, s=1.0):
    """The cat at (x, y) (its feet), scaled by s."""
    upper = g(_leg("l", p, None) + _leg("r", p, None) if p.paw_l is None and p.paw_r is None else
              (_leg("l", p, None) if p.paw_l is None else "") + (_leg("r", p, None) if p.paw_r is None else ""))
    raised = (_leg("l", p, p.paw_l) if p.paw_l is not None else "") + (_leg("r", p, p.paw_r) if p.paw_r is not None else "")
    torso = g(_body(p) + upper + _head(p) + raised, rot=p.lean)
    body = shadow(0, 2, 95 - min(p.lift, 60) * 0.4, 14, 0.2) + g(_tail(p) + torso + _extras(p), 0, -p.lift)
    return g(body, x, y, s)


def bowl(x, y, s=1.0, full=False):
    food = ""
    if full:
        food = (f'<path d="M-44 -16 Q-30 -34 -10 -26 Q6 -38 22 -28 Q40 -32 46 -16 Z" fill="#c95a3a" {stroke(3)}/>'
                f'<path d="M-24 -24 q8 -4 16 0" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="3" stroke-linecap="round"/>')
    return g(shadow(0, 4, 58, 9) +
             f'<path d="M-56 -16 Q-50 14 -30 16 H30 Q50 14 56 -16 Z" fill="{RED}" {stroke(4)}/>'
             f'<ellipse cx="0" cy="-16" rx="56" ry="11" fill="#b8322c" {stroke(4)}/>' + food +
             f'<path d="M-40 -2 Q-36 8 -24 9" fill="none" stroke="#fff" stroke-opacity="0.45" stroke-width="5" stroke-linecap="round"/>'
             f'<path d="M-14 2 a5 5 0 1 0 10 0 a5 5 0 1 0 -10 0 M6 2 a5 5 0 1 0 10 0" fill="{WHITE}" fill-opacity="0.8" {NS}/>',
             x, y, s)
