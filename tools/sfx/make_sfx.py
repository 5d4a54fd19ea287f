#!/usr/bin/env python3
"""Synthesises the game's sixteen sound effects and encodes them as OGG Vorbis
into content/library/sounds/.

Only the standard library is used for the synthesis (WAV via the wave
module); encoding needs oggenc (vorbis-tools). Everything is deterministic:
the same script gives the same sounds.

    python3 tools/sfx/make_sfx.py [--wav-only DIR]
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "..", "content", "library", "sounds")
TAU = 2 * math.pi


# --- building blocks --------------------------------------------------------

def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix(*tracks):
    n = max(len(t) for t in tracks)
    out = [0.0] * n
    for t in tracks:
        for i, v in enumerate(t):
            out[i] += v
    return out


def at(track, seconds, total):
    """Place a track at a time inside a silent track of the given length."""
    out = silence(total)
    start = int(seconds * RATE)
    for i, v in enumerate(track):
        if start + i < len(out):
            out[start + i] += v
    return out


def env_adsr(n, attack, release, curve=2.0):
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = []
    for i in range(n):
        e = 1.0
        if i < a:
            e = i / a
        tail = n - i
        if tail < r:
            e *= (tail / r) ** curve
        out.append(e)
    return out


def decay(n, seconds):
    k = 1.0 / (seconds * RATE)
    return [math.exp(-i * k) for i in range(n)]


def tone(freq_fn, seconds, shape="sine", phase=0.0):
    """An oscillator whose frequency follows freq_fn(t), t in seconds."""
    n = int(seconds * RATE)
    out = []
    ph = phase
    for i in range(n):
        f = freq_fn(i / RATE)
        ph += f / RATE
        x = ph % 1.0
        if shape == "sine":
            v = math.sin(TAU * x)
        elif shape == "tri":
            v = 4 * abs(x - 0.5) - 1
        elif shape == "saw":
            v = 2 * x - 1
        else:  # soft pulse
            v = math.tanh(4 * math.sin(TAU * x))
        out.append(v)
    return out


def noise(seconds, seed):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) for _ in range(int(seconds * RATE))]


class Biquad:
    """Band-pass (constant peak gain) or low-pass biquad, retunable per sample."""

    def __init__(self, kind="band"):
        self.kind = kind
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def step(self, x, freq, q):
        w = TAU * min(freq, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2 * q)
        cw = math.cos(w)
        if self.kind == "band":
            b0, b1, b2 = alpha, 0.0, -alpha
        else:
            b0 = b2 = (1 - cw) / 2
            b1 = 1 - cw
        a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
        y = (b0 * x + b1 * self.x1 + b2 * self.x2 - a1 * self.y1 - a2 * self.y2) / a0
        self.x2, self.x1, self.y2, self.y1 = self.x1, x, self.y1, y
        return y


def filtered(track, freq_fn, q, kind="band"):
    f = Biquad(kind)
    return [f.step(v, freq_fn(i / RATE), q) for i, v in enumerate(track)]


def mul(track, gains):
    return [v * g for v, g in zip(track, gains)]


def scale(track, g):
    return [v * g for v in track]


def lerp_points(points):
    """Piecewise-linear function of t through (t, value) points."""
    def f(t):
        if t <= points[0][0]:
            return points[0][1]
        for (t0, v0), (t1, v1) in zip(points, points[1:]):
            if t <= t1:
                return v0 + (v1 - v0) * (t - t0) / (t1 - t0)
        return points[-1][1]
    return f


def voice(seconds, pitch, f1, f2, vibrato=0.0, seed=1, breath=0.08):
    """A cat-like vowel: a buzzy source through two moving formants."""
    src = tone(lambda t: pitch(t) * (1 + vibrato * math.sin(TAU * 6 * t)), seconds, "saw")
    src = mix(src, scale(noise(seconds, seed), breath))
    a = filtered(src, f1, 5)
    b = filtered(src, f2, 7)
    return mix(scale(a, 1.0), scale(b, 0.6))


def normalise(track, peak=0.7):
    m = max(1e-9, max(abs(v) for v in track))
    return [v * peak / m for v in track]


def fade_ends(track, seconds=0.006):
    # Short sounds get a short fade, so that a click keeps its attack.
    n = max(1, min(len(track) // 40, int(seconds * RATE)))
    out = list(track)
    for i in range(n):
        g = i / n
        out[i] *= g
        out[-1 - i] *= g
    return out


# --- the sounds -------------------------------------------------------------

def cat_angry():
    d = 0.55
    hiss = mul(filtered(noise(d, 11), lambda t: 3600, 1.5), env_adsr(int(d * RATE), 0.03, 0.25))
    growl = voice(d, lambda t: 150 - 30 * t, lambda t: 600, lambda t: 1100, seed=12, breath=0.3)
    trem = [0.6 + 0.4 * math.sin(TAU * 28 * i / RATE) for i in range(len(growl))]
    growl = mul(mul(growl, trem), env_adsr(len(growl), 0.02, 0.2))
    return mix(scale(hiss, 0.5), scale(normalise(growl), 0.7))


def cat_angry2():
    d = 0.9
    p = lerp_points([(0, 330), (0.25, 420), (0.6, 380), (0.9, 240)])
    y = voice(d, p, lerp_points([(0, 350), (0.3, 850), (0.9, 450)]),
              lerp_points([(0, 1900), (0.3, 1500), (0.9, 900)]), vibrato=0.03, seed=21, breath=0.2)
    return mul(y, env_adsr(len(y), 0.05, 0.3))


def cat_catch():
    d = 0.32
    swish = mul(filtered(noise(d, 31), lerp_points([(0, 600), (0.2, 4200)]), 2.5),
                env_adsr(int(d * RATE), 0.12, 0.12))
    pop = mul(tone(lerp_points([(0, 900), (0.06, 300)]), 0.08, "sine"), decay(int(0.08 * RATE), 0.02))
    return mix(scale(normalise(swish), 0.5), at(scale(pop, 0.9), 0.2, d))


def cat_crying():
    d = 1.0
    p = lerp_points([(0, 520), (0.3, 560), (1.0, 330)])
    y = voice(d, p, lerp_points([(0, 400), (0.3, 750), (1.0, 380)]),
              lerp_points([(0, 2200), (0.3, 1700), (1.0, 1000)]), vibrato=0.025, seed=41, breath=0.12)
    return mul(y, env_adsr(len(y), 0.08, 0.45))


def cat_eat():
    """Munching, exactly 4 chews in 0.96 s so that the file loops without a seam."""
    chew = 0.24
    d = chew * 4
    total = int(d * RATE)
    out = [0.0] * total
    for k in range(4):
        n = int(0.16 * RATE)
        crunch = mul(filtered(noise(0.16, 50 + k), lambda t: 1800 + 600 * (k % 2), 1.5),
                     [math.sin(math.pi * i / n) ** 2 for i in range(n)])
        nom = mul(tone(lambda t: 180 + 40 * (k % 2) - 120 * t, 0.16, "tri"),
                  [math.sin(math.pi * i / n) ** 3 for i in range(n)])
        start = int(k * chew * RATE) + int(0.02 * RATE)
        for i in range(n):
            out[(start + i) % total] += 0.55 * crunch[i] + 0.5 * nom[i]
    return out


def cat_gape():
    d = 1.1
    p = lerp_points([(0, 220), (0.4, 300), (1.1, 160)])
    y = voice(d, p, lerp_points([(0, 500), (0.35, 900), (0.8, 600), (1.1, 300)]),
              lerp_points([(0, 1200), (0.35, 1400), (1.1, 700)]), seed=61, breath=0.35)
    return mul(y, env_adsr(len(y), 0.2, 0.4))


def cat_joyful():
    d = 0.45
    p = lerp_points([(0, 480), (0.15, 720), (0.45, 640)])
    y = voice(d, p, lerp_points([(0, 350), (0.15, 800), (0.45, 700)]),
              lerp_points([(0, 2300), (0.2, 2000), (0.45, 1700)]), vibrato=0.02, seed=71, breath=0.08)
    return mul(y, env_adsr(len(y), 0.03, 0.2))


def bell(freq, d=0.9):
    n = int(d * RATE)
    partials = [(1.0, 1.0, 0.5), (2.0, 0.45, 0.3), (2.76, 0.3, 0.2), (5.4, 0.12, 0.08)]
    out = [0.0] * n
    for ratio, amp, dec in partials:
        t = tone(lambda _t, f=freq * ratio: f, d, "sine")
        e = decay(n, dec)
        for i in range(n):
            out[i] += amp * t[i] * e[i]
    return mul(out, env_adsr(n, 0.002, 0.1))


def click():
    d = 0.05
    n = int(d * RATE)
    tick = mul(tone(lambda t: 1900, d, "sine"), decay(n, 0.008))
    snap = mul(filtered(noise(d, 111), lambda t: 3500, 2), decay(n, 0.004))
    return mix(tick, scale(snap, 0.8))


def patter(seed, pitch):
    """Two soft quick taps of little feet, with a tiny squeak on top."""
    d = 0.14
    taps = []
    for k, off in enumerate((0.0, 0.06)):
        n = int(0.04 * RATE)
        tap = mul(filtered(noise(0.04, seed + k), lambda t: 900 + 300 * k, 3), decay(n, 0.01))
        taps.append(at(tap, off, d))
    sq = mul(tone(pitch, 0.07, "sine"), env_adsr(int(0.07 * RATE), 0.01, 0.04))
    return mix(*taps, at(scale(sq, 0.25), 0.03, d))


def mouse_up():
    return patter(121, lerp_points([(0, 2400), (0.07, 3000)]))


def mouse_right():
    return patter(141, lerp_points([(0, 2600), (0.07, 2500)]))


def win_game():
    notes = [(523.25, 0.0), (659.25, 0.12), (783.99, 0.24), (1046.5, 0.38)]
    d = 1.4
    tracks = [at(bell(f, 1.0 if i == 3 else 0.6), t, d) for i, (f, t) in enumerate(notes)]
    chord = [at(scale(bell(f, 0.9), 0.35), 0.38, d) for f in (659.25, 783.99)]
    return mix(*tracks, *chord)


def in_door():
    d = 0.45
    slide = mul(tone(lerp_points([(0, 1400), (0.35, 300)]), d, "tri"), env_adsr(int(d * RATE), 0.01, 0.2))
    n = int(0.12 * RATE)
    thump = mul(tone(lerp_points([(0, 160), (0.12, 70)]), 0.12, "sine"), decay(n, 0.04))
    return mix(scale(slide, 0.45), at(thump, 0.3, d))


def out_door():
    d = 0.5
    creak = mul(filtered(tone(lerp_points([(0, 70), (0.3, 110)]), 0.3, "saw"), lambda t: 900 + 700 * t, 6),
                env_adsr(int(0.3 * RATE), 0.05, 0.1))
    n = int(0.15 * RATE)
    shut = mul(mix(tone(lambda t: 120, 0.15, "sine"), scale(filtered(noise(0.15, 161), lambda t: 400, 1), 0.6)),
               decay(n, 0.035))
    return mix(scale(normalise(creak), 0.4), at(shut, 0.3, d))


# Registration order of the game's sound list: member name, file, maker, loops.
SOUNDS = [
    ("CatAngrySound", "CatAngry", cat_angry, False),
    ("CatAngry2Sound", "CatAngry2", cat_angry2, False),
    ("CatCatchSound", "CatCatch", cat_catch, False),
    ("CatCryingSound", "CatCrying", cat_crying, False),
    ("CatEatSound", "CatEat", cat_eat, True),
    ("CatGapeSound", "CatGape", cat_gape, False),
    ("CatJouful", "CatJouful", cat_joyful, False),
    ("bells1", "bells1", lambda: bell(1046.5), False),
    ("bells2", "bells2", lambda: bell(1318.5), False),
    ("bells3", "bells3", lambda: bell(1568.0), False),
    ("Click", "Click", click, False),
    ("MouseUp", "MouseUp", mouse_up, False),
    ("WinGameSound", "WinGame", win_game, False),
    ("MouseRight", "MouseRight", mouse_right, False),
    ("InDoor", "InDoor", in_door, False),
    ("OutDoor", "OutDoor", out_door, False),
]


def write_wav(path, track):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32767)) for v in track))


def render(name, maker, loops):
    track = normalise(maker(), 0.7 if name not in ("Click", "MouseUp", "MouseRight") else 0.5)
    return track if loops else fade_ends(track)


def main():
    wav_only = None
    if len(sys.argv) > 2 and sys.argv[1] == "--wav-only":
        wav_only = sys.argv[2]
    if wav_only is None and shutil.which("oggenc") is None:
        sys.exit("make_sfx: oggenc is missing (apt-get install vorbis-tools)")
    work = wav_only or tempfile.mkdtemp(prefix="gnaw-sfx-")
    os.makedirs(work, exist_ok=True)
    os.makedirs(OUT, exist_ok=True)
    for member, file, maker, loops in SOUNDS:
        wav = os.path.join(work, file + ".wav")
        write_wav(wav, render(member, maker, loops))
        if wav_only is None:
            subprocess.run(["oggenc", "-Q", "-q", "4", "-o", os.path.join(OUT, file + ".ogg"), wav], check=True)
    with open(os.path.join(OUT, "sounds.txt"), "w", encoding="utf-8") as f:
        f.write("# Sound members in registration order: member<TAB>file<TAB>loops. Written by tools/sfx/make_sfx.py.\n")
        for member, file, _, loops in SOUNDS:
            f.write(f"{member}\t{file}.ogg\t{'loop' if loops else 'once'}\n")
    if wav_only is None:
        shutil.rmtree(work)
    print(f"wrote {len(SOUNDS)} sounds to {os.path.normpath(OUT)}")


if __name__ == "__main__":
    main()
