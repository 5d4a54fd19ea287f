#!/usr/bin/env bash
# The game's real window under Xvfb, opened landscape and then resized to
# portrait: the screen shows whole across the window's width, and the bars
# above and below it are each one plain colour, with no copy of the screen in
# them. The window is resized back and forth twice, so that the bars are also
# painted over what the window showed before. The pictures are kept in
# <bindir>/letterbox/.
#
# Called as: bash letterbox.sh <bindir> <sourcedir>
set -euo pipefail
bindir="$1"
bin="$bindir/gnawbright"
shots="$bindir/letterbox"

# shellcheck source=lib/window_session.sh
source "$2/tests/programs/lib/window_session.sh"
window_session letterbox xdotool import convert identify

"$bin" --storage "$tmp/storage" --size 800x600 >"$tmp/game.log" 2>&1 &
game=$!
pids+=("$game")
wid=""
for _ in $(seq 300); do
  wid=$(xdotool search --name '^Gnawbright$' 2>/dev/null | head -n1 || true)
  [ -n "$wid" ] && break
  kill -0 "$game" 2>/dev/null || fail "the game ended before its window opened"
  sleep 0.1
done
[ -n "$wid" ] || fail "no game window within 30 s"
sleep 3

# Unique colours in a part of the picture.
colours() { convert "$1" -crop "$2" +repage -format '%k' info:; }

W=450
H=800
# The 800 x 600 frame at the window's width: 450 x 337.5, from y = 231.25.
for round in 1 2; do
  xdotool windowsize "$wid" $W $H
  sleep 2
  shot="$shots/portrait-$round.png"
  kill -0 "$game" 2>/dev/null || fail "the game ended after the window was resized"
  import -window "$wid" "$shot"
  size=$(identify -format '%wx%h' "$shot")
  [ "$size" = ${W}x$H ] || fail "the window is $size, not ${W}x$H"
  top=$(colours "$shot" "${W}x229+0+0")
  bottom=$(colours "$shot" "${W}x229+0+571")
  [ "$top" = 1 ] || fail "the bar above the screen holds $top colours, not one"
  [ "$bottom" = 1 ] || fail "the bar below the screen holds $bottom colours, not one"
  middle=$(colours "$shot" "${W}x330+0+235")
  [ "$middle" -gt 50 ] || fail "the screen between the bars shows only $middle colours"
  xdotool windowsize "$wid" 800 600
  sleep 1
done
echo "the bars beside a portrait window are plain"
