#!/usr/bin/env python3
"""Writes every picture and clip of the screens (backgrounds, panels,
buttons, the cat, the mice of the menu, the story, the logos and the
cross-promotion window) into content/library/, with the manifest
tools/art-screens/manifest.txt, and renders the application icon.

    python3 tools/art-screens/make_screens.py
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import cats  # noqa: E402
import widgets  # noqa: E402
import mice  # noqa: E402
import scenes  # noqa: E402
import story  # noqa: E402

MODULES = [cats, widgets, mice, scenes, story]


def main():
    for m in MODULES:
        m.build()
    with open(os.path.join(common.HERE, "manifest.txt"), "w", encoding="utf-8") as f:
        f.write("# Symbols of the screens, written by tools/art-screens/make_screens.py.\n"
                "# name<TAB>library<TAB>kind<TAB>frames<TAB>named parts<TAB>origin\n"
                "# A clip's frames are its top-level groups frame1..frameN. A named part\n"
                "# is a top-level group whose transform is a plain translate (that point\n"
                "# is its origin); a text part is a top-level <text id=...>. A part listed\n"
                "# as a.b is the child b of part a; a part with frames (a clip inside a\n"
                "# picture) holds groups frame1..frameN.\n")
        for row in common.MANIFEST:
            f.write("\t".join(str(v) for v in row) + "\n")


if __name__ == "__main__":
    main()
