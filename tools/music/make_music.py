#!/usr/bin/env python3
"""The game's two music tracks, synthesised with the standard library and
encoded with lame:

    python3 tools/music/make_music.py          # writes content/music.mp3 and content/ComicsMusic.mp3

music.mp3 is the menus' loop: a light kitchen waltz-pop in C major, 8 bars
of melody over bass and plucked chords, whose end leads straight back into
its start (every voice is rendered onto a circular buffer, so the notes that
ring over the end wrap round into the beginning and the loop has no seam).
ComicsMusic.mp3 accompanies the story: a slower, tiptoeing tune in A minor
that brightens to C major and ends on a held chord.
"""

import math
import os
import random
import struct
import subprocess
import tempfile
import wave

RATE = 44100
ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
NOTES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(name):
    """'C4', 'F#3', 'Bb4' -> Hz."""
    step = NOTES[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        step, rest = step + 1, rest[1:]
    elif rest[0] == "b":
        step, rest = step - 1, rest[1:]
    midi = 12 * (int(rest) + 1) + step
    return 440.0 * 2 ** ((midi - 69) / 12)


class Track:
    def __init__(self, seconds, loop):
        self.n = int(seconds * RATE)
        self.buf = [0.0] * (self.n + (0 if loop else RATE * 3))
        self.loop = loop

    def add(self, start, tone):
        i0 = int(start * RATE)
        size = len(self.buf)
        for k, v in enumerate(tone):
            j = i0 + k
            if self.loop:
                j %= self.n
            elif j >= size:
                break
            self.buf[j] += v


def envelope(k, n, attack, release):
    a = min(1.0, k / max(1, attack))
    r = min(1.0, (n - k) / max(1, release))
    return a * r


def pluck(f, dur, amp, bright=0.5):
    """A soft plucked note: a few decaying harmonics."""
    n = int(dur * RATE)
    out = []
    w = 2 * math.pi * f / RATE
    for k in range(n):
        t = k / RATE
        d = math.exp(-t * (3.0 + 2.0 * bright))
        v = (math.sin(w * k) + bright * 0.5 * math.sin(2 * w * k) * math.exp(-t * 6) +
             0.18 * math.sin(3 * w * k) * math.exp(-t * 9))
        out.append(amp * d * v * envelope(k, n, 40, 800))
    return out


def flute(f, dur, amp):
    """A breathy lead: sine with a little second harmonic and vibrato."""
    n = int(dur * RATE)
    out = []
    ph = 0.0
    for k in range(n):
        t = k / RATE
        vib = 1 + 0.004 * math.sin(2 * math.pi * 5.2 * t) * min(1, t * 3)
        ph += 2 * math.pi * f * vib / RATE
        v = math.sin(ph) + 0.22 * math.sin(2 * ph) + 0.06 * math.sin(3 * ph)
        out.append(amp * v * envelope(k, n, int(0.03 * RATE), int(0.08 * RATE)) * (1 - 0.25 * min(1, t / max(dur, 0.01))))
    return out


def bass(f, dur, amp):
    n = int(dur * RATE)
    w = 2 * math.pi * f / RATE
    return [amp * (math.sin(w * k) + 0.3 * math.sin(2 * w * k)) * math.exp(-k / RATE * 2.2) * envelope(k, n, 60, 1500)
            for k in range(n)]


def tick(dur, amp, seed):
    """A soft shaker: filtered noise burst."""
    rnd = random.Random(seed)
    n = int(dur * RATE)
    out, lp = [], 0.0
    for k in range(n):
        lp += (rnd.uniform(-1, 1) - lp) * 0.35
        out.append(amp * lp * math.exp(-k / RATE * 60))
    return out


def parse(seq):
    """'E5:1 G5:0.5 -:0.5' -> [(note or None, beats)]"""
    out = []
    for item in seq.split():
        name, beats = item.split(":")
        out.append((None if name == "-" else name, float(beats)))
    return out


def render(track, voice, seq, start, beat, amp, legato=0.95):
    t = start
    for name, beats in parse(seq):
        if name:
            track.add(t, voice(freq(name), beats * beat * legato, amp))
        t += beats * beat
    return t


def chords(track, progression, start, beat, beats_per_chord, amp, pattern):
    t = start
    for ch in progression:
        notes = ch.split("-")
        root = notes[0][:-1] + str(int(notes[0][-1]) - 1)
        track.add(t, bass(freq(root), beat * beats_per_chord * 0.9, amp * 1.3))
        for j, pos in enumerate(pattern):
            for nm in notes:
                track.add(t + pos * beat, pluck(freq(nm), beat * 1.2, amp * 0.5, 0.3))
        t += beat * beats_per_chord
    return t


def write_mp3(track, path, gain=0.9):
    peak = max(1e-6, max(abs(v) for v in track.buf))
    k = gain / peak
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "t.wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v * k)) * 32000)) for v in track.buf))
        subprocess.run(["lame", "--quiet", "-b", "96", "-m", "m", wav, path], check=True)


def menu_music():
    bpm = 112
    beat = 60 / bpm
    bars = 16
    tr = Track(bars * 4 * beat, loop=True)
    prog = ["C4-E4-G4", "A3-C4-E4", "F3-A3-C4", "G3-B3-D4"] * 2 + ["F3-A3-C4", "G3-B3-D4", "E3-G3-C4", "A3-C4-E4",
                                                                   "F3-A3-C4", "G3-B3-D4", "C4-E4-G4", "G3-B3-D4"]
    chords(tr, prog, 0, beat, 4, 0.16, [1, 2, 3, 3.5])
    melody = ("E5:1 G5:0.5 E5:0.5 C5:1 D5:1 "
              "E5:1 C5:0.5 A4:0.5 A4:2 "
              "F5:1 E5:0.5 D5:0.5 C5:1 A4:1 "
              "B4:1 D5:0.5 G5:0.5 G5:2 "
              "E5:1 G5:0.5 E5:0.5 C5:1 D5:1 "
              "E5:1 C5:0.5 A4:0.5 A4:2 "
              "F5:0.5 G5:0.5 A5:1 G5:1 F5:1 "
              "D5:1 B4:1 G4:2 "
              "A4:1 C5:1 F5:1 A5:1 "
              "G5:1.5 F5:0.5 D5:2 "
              "E5:1 D5:0.5 C5:0.5 G5:1 E5:1 "
              "C5:1 E5:1 A5:2 "
              "A5:1 G5:0.5 F5:0.5 F5:1 C5:1 "
              "D5:1 F5:0.5 E5:0.5 D5:2 "
              "C5:1 E5:1 G5:1 C6:1 "
              "B5:1 G5:1 D5:2")
    render(tr, flute, melody, 0, beat, 0.2, 0.9)
    for b in range(bars * 4 * 2):
        tr.add(b * beat / 2, tick(0.08, 0.05 if b % 2 else 0.08, b))
    return tr


def comics_music():
    bpm = 84
    beat = 60 / bpm
    tr = Track(44, loop=False)
    prog = ["A3-C4-E4", "F3-A3-C4", "D3-F3-A3", "E3-G#3-B3",
            "A3-C4-E4", "F3-A3-C4", "D3-F3-A3", "E3-G#3-B3",
            "C4-E4-G4", "F3-A3-C4", "G3-B3-D4", "C4-E4-G4",
            "F3-A3-C4", "G3-B3-D4", "C4-E4-G4"]
    end = chords(tr, prog, 0, beat, 4, 0.15, [0, 1, 2, 3])
    # tiptoe: short staccato notes in minor, then a warm tune in major
    melody = ("A4:0.5 -:0.5 C5:0.5 -:0.5 E5:0.5 D5:0.5 C5:1 "
              "A4:0.5 -:0.5 C5:0.5 -:0.5 F5:1 E5:1 "
              "D5:0.5 -:0.5 F5:0.5 -:0.5 A5:0.5 G5:0.5 F5:1 "
              "E5:0.5 D5:0.5 C5:0.5 B4:0.5 E5:2 "
              "A4:0.5 -:0.5 C5:0.5 -:0.5 E5:0.5 D5:0.5 C5:1 "
              "A4:0.5 B4:0.5 C5:0.5 D5:0.5 E5:1 F5:1 "
              "D5:0.5 E5:0.5 F5:0.5 A5:0.5 G5:1 F5:1 "
              "E5:1 G#4:1 B4:2 "
              "E5:1.5 G5:0.5 C6:2 "
              "A5:1 C6:1 A5:1 F5:1 "
              "G5:1.5 F5:0.5 D5:1 B4:1 "
              "C5:1 E5:1 G5:2 "
              "A5:1 G5:1 F5:1 A5:1 "
              "G5:1 F5:1 D5:2 "
              "C5:4")
    render(tr, flute, melody, 0, beat, 0.2, 0.85)
    for b in range(int(end / (beat / 2)) - 4):
        if b % 2 == 0:
            tr.add(b * beat / 2, tick(0.06, 0.05, b + 7))
    # the closing chord rings out
    for nm in ("C4", "E4", "G4", "C5"):
        tr.add(end, pluck(freq(nm), 3.0, 0.12, 0.2))
    tr.buf = tr.buf[:int((end + 3.0) * RATE)]
    return tr


def main():
    write_mp3(menu_music(), os.path.join(ROOT, "content", "music.mp3"))
    write_mp3(comics_music(), os.path.join(ROOT, "content", "ComicsMusic.mp3"))


if __name__ == "__main__":
    main()
