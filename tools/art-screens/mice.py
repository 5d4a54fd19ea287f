"""The mice of the menu and the story: a grey mouse seen from the side,
facing right, with its origin between its feet on the ground."""

import math
from common import INK, WHITE, PINK, RED, GOLD, NS, n, pts, box, stroke, shadow, g, write_clip, write, wave

GREY = "#b9b4b0"
GREY_DARK = "#8e8884"
BELLY = "#e8e2dc"
LIB = "game"


def mouse(x, y, s=1.0, pose="stand", phase=0.0, flip=False, look=0.0, mouth="smile", eyes="open"):
    """pose: stand, run (phase 0..1), pull (leans forward, phase), sit, cheer."""
    run = pose in ("run", "pull")
    lean = {"pull": 14, "run": 6}.get(pose, 0)
    bob = -abs(math.sin(phase * 2 * math.pi)) * 6 if run else 0
    legs = ""
    for k, off in ((0, 0.0), (1, 0.5)):
        a = math.sin((phase + off) * 2 * math.pi) * 28 if run else 0
        for hx in (-22, 16):
            fx = hx + math.sin(math.radians(a)) * 18 * (1 if k == 0 else -1)
            legs += f'<path d="M{hx} -22 L{n(fx)} -4" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
            legs += f'<ellipse cx="{n(fx + 4)}" cy="-3" rx="8" ry="4.5" fill="{PINK}" {stroke(2.5)}/>'
            break
    tail_w = wave(0, 1, 1, phase) * 8
    tail = (f'<path d="M-44 -34 C-70 -30 -78 {n(-60 + tail_w)} -96 {n(-54 + tail_w)}" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/>'
            f'<path d="M-44 -34 C-70 -30 -78 {n(-60 + tail_w)} -96 {n(-54 + tail_w)}" fill="none" stroke="{PINK}" stroke-width="4" stroke-linecap="round"/>')
    if pose in ("sit", "cheer"):
        body = f'<ellipse cx="-4" cy="-40" rx="34" ry="38" fill="{GREY}" {stroke(4)}/><ellipse cx="2" cy="-34" rx="20" ry="26" fill="{BELLY}" {NS}/>'
        head_at = (6, -92)
    else:
        body = f'<ellipse cx="-6" cy="-36" rx="46" ry="30" fill="{GREY}" {stroke(4)}/><ellipse cx="0" cy="-26" rx="30" ry="14" fill="{BELLY}" {NS}/>'
        head_at = (40, -58)
    hx, hy = head_at
    if eyes == "open":
        eye = f'<circle cx="{hx + 14 + look * 3}" cy="{hy - 6}" r="6" fill="{INK}"/><circle cx="{hx + 12 + look * 3}" cy="{hy - 8}" r="2" fill="#fff"/>'
    elif eyes == "half":
        eye = f'<path d="M{hx + 8} {hy - 6} h12" stroke="{INK}" stroke-width="4" stroke-linecap="round"/><path d="M{hx + 8} {hy - 3} a6 4 0 0 0 12 0" fill="{INK}"/>'
    else:
        eye = f'<path d="M{hx + 8} {hy - 5} q6 -6 12 0" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>'
    mouth_d = {"smile": f'<path d="M{hx + 18} {hy + 10} q6 5 12 -1" fill="none" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>',
               "open": f'<ellipse cx="{hx + 24}" cy="{hy + 12}" rx="6" ry="5" fill="#8e2430" {stroke(2.5)}/>',
               "yawn": f'<ellipse cx="{hx + 22}" cy="{hy + 12}" rx="8" ry="9" fill="#8e2430" {stroke(2.5)}/>'}[mouth]
    head = (f'<circle cx="{hx - 14}" cy="{hy - 26}" r="20" fill="{GREY}" {stroke(4)}/><circle cx="{hx - 14}" cy="{hy - 26}" r="12" fill="{PINK}" {NS}/>'
            f'<path d="M{hx - 26} {hy + 14} Q{hx - 28} {hy - 26} {hx + 4} {hy - 24} Q{hx + 30} {hy - 20} {hx + 44} {hy + 4} Q{hx + 20} {hy + 20} {hx - 26} {hy + 14} Z" fill="{GREY}" {stroke(4)}/>'
            f'<circle cx="{hx + 44}" cy="{hy + 3}" r="6" fill="{PINK}" {stroke(3)}/>'
            + eye + mouth_d +
            f'<ellipse cx="{hx + 6}" cy="{hy + 6}" rx="6" ry="4" fill="#f0707e" fill-opacity="0.5" {NS}/>'
            + "".join(f'<path d="M{hx + 40} {hy + 6 + d} l{18} {d * 2}" stroke="{INK}" stroke-width="1.8" stroke-opacity="0.8"/>' for d in (-3, 3)))
    arms = ""
    if pose == "cheer":
        arms = (f'<path d="M-14 -60 L-30 -100 M10 -60 L30 -98" stroke="{INK}" stroke-width="9" stroke-linecap="round"/>'
                f'<circle cx="-30" cy="-102" r="7" fill="{PINK}" {stroke(2.5)}/><circle cx="30" cy="-100" r="7" fill="{PINK}" {stroke(2.5)}/>')
    elif pose == "pull":
        arms = f'<path d="M18 -40 L46 -30" stroke="{INK}" stroke-width="9" stroke-linecap="round"/><circle cx="48" cy="-30" r="7" fill="{PINK}" {stroke(2.5)}/>'
    elif pose == "sit":
        arms = f'<path d="M14 -52 q14 10 18 20" fill="none" stroke="{INK}" stroke-width="9" stroke-linecap="round"/><circle cx="32" cy="-30" r="7" fill="{PINK}" {stroke(2.5)}/>'
    figure = g(tail + legs + body + head + arms, 0, bob, rot=lean)
    full = shadow(0, 0, 44, 6, 0.18) + figure
    return _place(full, x, y, s, flip)


def _place(body, x, y, s, flip):
    sx = -s if flip else s
    return f'<g transform="translate({n(x)} {n(y)}) scale({n(sx)} {n(s)})">{body}</g>'


def sausage_link(x, y, s=1.0, col="#d35b3f"):
    return g(f'<path d="M-30 0 Q-32 -20 -8 -18 Q8 -16 20 -24 Q34 -26 30 -10 Q26 8 4 6 Q-10 4 -22 10 Z" fill="{col}" {stroke(3)}/>'
             f'<path d="M-16 -10 Q0 -12 12 -16" fill="none" stroke="#fff" stroke-opacity="0.45" stroke-width="4" stroke-linecap="round"/>', x, y, s)


def cheese(x, y, s=1.0):
    return g(f'<path d="M-34 14 L30 14 L30 -14 L-34 -2 Z" fill="{GOLD}" {stroke(3.5)}/>'
             f'<path d="M-34 -2 L30 -14 L20 -24 Z" fill="#ffe08a" {stroke(3.5)}/>'
             f'<circle cx="-6" cy="4" r="4.5" fill="#e0a82a"/><circle cx="16" cy="-2" r="3.5" fill="#e0a82a"/>', x, y, s)


def drag_items():
    """The food chain the menu mouse pulls: links on a string, tied at the
    right end, where the mouse runs 180 units ahead at its own scale."""
    body = box(0, 0, 240, 80)
    body += f'<path d="M10 46 Q60 56 110 46 Q160 36 235 38" fill="none" stroke="{INK}" stroke-width="3"/>'
    body += sausage_link(40, 50, 0.95) + sausage_link(110, 46, 0.95, "#c94a35") + cheese(180, 44, 0.8)
    write(LIB, "DragItems", body, (0, 0, 240, 80))


def drag_mouse():
    out = []
    N = 8
    for i in range(N):
        # origin at the top-left; the rope it pulls leaves at its left edge
        fr = box(0, 0, 160, 110) + f'<path d="M0 62 L60 66" stroke="{INK}" stroke-width="3"/>' + mouse(80, 104, 0.9, "pull", i / N)
        out.append(fr)
    write_clip(LIB, "DragMouse", out, (0, 0, 160, 110))


def bored_mouse():
    out = []
    N = 24
    for i in range(N):
        t = i / N
        yawn = math.sin(math.pi * min(1, max(0, (t - 0.45) / 0.3))) if 0.45 < t < 0.75 else 0
        fr = (box(0, 0, 150, 170) + cheese(75, 148, 1.6) +
              mouse(70, 130, 0.85, "sit", look=wave(i, N, 1), mouth="yawn" if yawn > 0.3 else "smile",
                    eyes="shut" if yawn > 0.3 else ("half" if t > 0.75 or t < 0.1 else "open"), phase=t))
        out.append(fr)
    write_clip(LIB, "MouseBored", out, (0, 0, 150, 170))


def build():
    drag_items()
    drag_mouse()
    bored_mouse()
