#!/usr/bin/env bash
# The program runs headless and writes a PNG of its scene; under Xvfb, when
# available, its window opens and closes cleanly.
# Called as: bash window.sh <bindir> <sourcedir>
set -euo pipefail
bin="$1/gnawbright"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$bin" --help | grep -q -- '--headless'

"$bin" --headless --frames 3 --screenshot "$tmp/out.png"
test -s "$tmp/out.png"
# The PNG signature.
test "$(head -c 8 "$tmp/out.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a"

if "$bin" --headless --frames 0 2>/dev/null; then
  echo "--frames 0 was accepted" >&2; exit 1
fi
if "$bin" --no-such-option 2>/dev/null; then
  echo "an unknown option was accepted" >&2; exit 1
fi

if command -v xvfb-run >/dev/null 2>&1; then
  # With a real X window, SDL leaves memory allocated by a library it unloads
  # before exit, which a leak report cannot name or suppress: no leak check here.
  SDL_VIDEODRIVER=x11 ASAN_OPTIONS=detect_leaks=0 timeout 60 xvfb-run -a "$bin" --quit-after-frames 30
  echo "window opened and closed under Xvfb"
else
  echo "xvfb-run not found: window check skipped"
fi
