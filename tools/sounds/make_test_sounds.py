#!/usr/bin/env python3
"""Writes the short sound fixtures of the runtime's audio tests.

Each is a plain tone rendered to WAV and encoded to Ogg Vorbis with oggenc
(Debian package vorbis-tools). Run from anywhere:

    python3 tools/sounds/make_test_sounds.py [output dir]
"""
import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050

# name: (frequency in Hz, seconds)
TONES = {
    "beep.ogg": (880.0, 0.15),
    "tune.ogg": (440.0, 0.30),
}


def tone(path, freq, seconds):
    frames = int(RATE * seconds)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        data = bytearray()
        for i in range(frames):
            # A short fade at both ends keeps the tone free of clicks.
            fade = min(1.0, i / 200.0, (frames - i) / 200.0)
            data += struct.pack("<h", int(12000 * fade * math.sin(2 * math.pi * freq * i / RATE)))
        w.writeframes(bytes(data))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "tests", "data", "sounds")
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, (freq, seconds) in TONES.items():
            wav = os.path.join(tmp, name + ".wav")
            tone(wav, freq, seconds)
            subprocess.run(["oggenc", "-Q", "-q", "0", "-o", os.path.join(out, name), wav], check=True)
            print(os.path.normpath(os.path.join(out, name)))


if __name__ == "__main__":
    main()
