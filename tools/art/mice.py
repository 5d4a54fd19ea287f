"""The two mouse-head clips and the demo's pointing hand.

RatRight walks to the right seen from the side (the board mirrors it for
left steps). RatUpDown faces the player: frame 1 is the mouse at rest, the
later frames rise onto its toes, and the board holds the last frame while the
mouse keeps moving up or down. Both are drawn in a 100-unit square and fitted
to the 85-unit box; every frame carries the same invisible box so that frames
never shift against each other.
"""

import math

from svg import INK, SQ_BOX, n, square, frames

FUR = "#b9aea6"
FUR_DARK = "#968a82"
BELLY = "#ebe1d8"
PINK = "#f4a7a9"
NOSE = "#e36d78"
def out(w=4):
    return f'stroke="{INK}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round"'


OUT = out()
NS = 'stroke="none"'

WALK_FRAMES = 6
TURN_FRAMES = 5


def foot(x, y, rx=7, ry=4.5, fill=FUR_DARK):
    return f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{rx}" ry="{ry}" fill="{fill}" {OUT}/>'


def walk_frame(i):
    phi = 2 * math.pi * i / WALK_FRAMES
    bob = -2.0 * abs(math.sin(phi))
    sw = 9 * math.sin(phi)

    def lift(p):
        return 84 - 5 * max(0.0, math.cos(p))

    tail_y = 46 + 6 * math.sin(phi + 1.0)
    tail = f"M26 {n(64 + bob)} Q6 {n(70 + bob)} 6 {n(54 + bob)} Q6 {n(tail_y + bob)} 18 {n(tail_y - 4 + bob)}"
    far = foot(34 - sw, lift(phi), fill="#7d726b") + foot(60 + sw, lift(phi + math.pi), fill="#7d726b")
    near = foot(30 + sw, lift(phi + math.pi)) + foot(64 - sw, lift(phi))
    g = f'<g transform="translate(0 {n(bob)})">'
    body = (f'<ellipse cx="46" cy="62" rx="27" ry="20" fill="{FUR}" {OUT}/>'
            f'<ellipse cx="50" cy="71" rx="17" ry="8" fill="{BELLY}" {NS}/>'
            f'<path d="M56 44 Q60 28 75 31 Q88 34 95 49 Q97 56 88 58 Q76 62 66 61 Q55 58 56 44 Z" fill="{FUR}" {OUT}/>'
            f'<circle cx="62" cy="30" r="12" fill="{FUR}" {OUT}/>'
            f'<circle cx="62" cy="31" r="6.5" fill="{PINK}" {NS}/>'
            f'<circle cx="78" cy="43" r="3.6" fill="{INK}"/><circle cx="79.3" cy="41.7" r="1.2" fill="#fff"/>'
            f'<ellipse cx="78" cy="53" rx="4" ry="2.5" fill="{PINK}" fill-opacity="0.8" {NS}/>'
            f'<circle cx="95" cy="50" r="3.8" fill="{NOSE}" {out(2)}/>'
            f'<path d="M88 53 L99 50 M88 55 L98 58 M86 57 L94 64" fill="none" stroke="{INK}" stroke-width="1.6" stroke-linecap="round"/>')
    return (SQ_BOX + square(
        f'<ellipse cx="48" cy="88" rx="34" ry="5" fill="{INK}" fill-opacity="0.18" {NS}/>' + g +
        f'<path d="{tail}" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="{tail}" fill="none" stroke="{PINK}" stroke-width="3" stroke-linecap="round"/>' +
        far + body + near + '</g>'))


def turn_frame(i):
    t = i / (TURN_FRAMES - 1)
    rise = -7 * t
    ear = -4 * t
    look = -2.2 * t
    lfoot = -7 * t

    def up(y):
        return n(y + rise)

    tail = f"M66 {up(80)} Q88 {up(84)} 88 {up(66)} Q88 {n(54 + rise - 6 * t)} 80 {n(52 + rise - 6 * t)}"
    ears = "".join(
        f'<circle cx="{cx}" cy="{n(26 + rise + ear)}" r="13" fill="{FUR}" {OUT}/>'
        f'<circle cx="{cx}" cy="{n(27 + rise + ear)}" r="7.5" fill="{PINK}" {NS}/>' for cx in (29, 71))
    eyes = "".join(
        f'<ellipse cx="{cx}" cy="{n(43 + rise)}" rx="3.8" ry="{n(4.2 + 0.6 * t)}" fill="{INK}"/>'
        f'<circle cx="{n(cx + 1.2)}" cy="{n(41.5 + rise + look)}" r="1.3" fill="#fff"/>' for cx in (42, 58))
    paws = (f'<ellipse cx="{n(40 - 2 * t)}" cy="{n(70 + rise - 8 * t)}" rx="5.5" ry="4" fill="{FUR}" {OUT}/>'
            f'<ellipse cx="{n(60 + 2 * t)}" cy="{n(70 + rise - 3 * t)}" rx="5.5" ry="4" fill="{FUR}" {OUT}/>')
    return (SQ_BOX + square(
        f'<ellipse cx="50" cy="90" rx="{n(28 - 6 * t)}" ry="5" fill="{INK}" fill-opacity="0.18" {NS}/>'
        f'<path d="{tail}" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>'
        f'<path d="{tail}" fill="none" stroke="{PINK}" stroke-width="3" stroke-linecap="round"/>' +
        foot(40, 88 + lfoot * 0.3 + rise * 0.2, 8, 5) + foot(60, 88 + lfoot + rise * 0.2, 8, 5) +
        f'<ellipse cx="50" cy="{up(68)}" rx="23" ry="{n(20 + 2 * t)}" fill="{FUR}" {OUT}/>'
        f'<ellipse cx="50" cy="{up(72)}" rx="14" ry="12" fill="{BELLY}" {NS}/>' +
        ears +
        f'<circle cx="50" cy="{up(44)}" r="21" fill="{FUR}" {OUT}/>' +
        eyes +
        f'<circle cx="50" cy="{up(53)}" r="4" fill="{NOSE}" stroke="{INK}" stroke-width="2"/>'
        f'<path d="M{n(46)} {up(59)} Q50 {up(62)} 54 {up(59)}" fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>'
        f'<g fill="none" stroke="{INK}" stroke-width="1.6" stroke-linecap="round">'
        f'<path d="M43 {up(53)} L28 {up(50)} M43 {up(55)} L29 {up(58)} M57 {up(53)} L72 {up(50)} M57 {up(55)} L71 {up(58)}"/></g>'
        f'<ellipse cx="37" cy="{up(51)}" rx="4" ry="2.5" fill="{PINK}" fill-opacity="0.8" {NS}/>'
        f'<ellipse cx="63" cy="{up(51)}" rx="4" ry="2.5" fill="{PINK}" fill-opacity="0.8" {NS}/>' +
        paws))


def rat_right():
    return frames([walk_frame(i) for i in range(WALK_FRAMES)])


def rat_up_down():
    return frames([turn_frame(i) for i in range(TURN_FRAMES)])


def hand():
    """Pointing hand, fingertip on the origin, reaching in from the lower right."""
    skin = "#ffd9b3"
    h = (f'<path d="M-7 4 Q-7 -2 0 -2 Q7 -2 7 4 V30 H-7 Z" fill="{skin}" {out(3)}/>'
         f'<path d="M-9 26 Q-9 22 -4 22 H30 Q36 22 36 30 V52 Q36 64 24 64 H2 Q-10 64 -10 52 Z" fill="{skin}" {out(3)}/>'
         f'<path d="M7 30 Q14 26 19 30 Q24 26 30 30 Q36 28 36 36" fill="none" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>'
         f'<path d="M7 30 V38 M19 30 V38 M30 31 V38" fill="none" stroke="{INK}" stroke-width="2" stroke-linecap="round"/>'
         f'<path d="M-10 40 Q-20 36 -20 46 Q-18 54 -8 52" fill="{skin}" {out(3)}/>'
         f'<path d="M-4 3 Q0 0 4 3" fill="none" stroke="#e8b48a" stroke-width="2" stroke-linecap="round"/>'
         f'<rect x="-12" y="62" width="50" height="14" rx="4" fill="#5f9bd6" {out(3)}/>'
         f'<path d="M-6 36 V52" stroke="#fff" stroke-opacity="0.5" stroke-width="3" stroke-linecap="round"/>')
    return f'<g transform="rotate(-28)">{h}</g>'
