#!/usr/bin/env bash
# Level 1 played in the game's real window under Xvfb, with real X pointer
# and key events (xdotool through the XTEST extension): Skip, Play, pack 1,
# level 1, the mouse dragged along the level's stored solution to a win, the
# results, Escape, and the window closed as a user closes it (through a
# small window manager, which sends the window its delete request). A second
# start with the same storage follows, and the save file must hold level 1's
# stars. A picture of the screen after each step is kept in
# <bindir>/play_window/.
#
# Points are design-frame points (the game's 800 x 600 frame) turned into
# window pixels by the frame's fit: scale S = min(w/800, h/600), centred. The
# window is 4:3, where no screen spreads into side margins, so every point
# below is where its control stands in the frame. A screen counts as shown
# when a pixel of one of its controls has that control's colour.
#
# Called as: bash play_window.sh <bindir> <sourcedir>
set -euo pipefail
bindir="$1"
src="$2"
bin="$bindir/gnawbright"
shots="$bindir/play_window"
W=1024
H=768

# shellcheck source=lib/window_session.sh
source "$2/tests/programs/lib/window_session.sh"
window_session play_window xdotool import convert evilwm
storage="$tmp/storage"
evilwm -fn fixed >"$tmp/wm.log" 2>&1 &
pids+=($!)

S=$(awk -v w=$W -v h=$H 'BEGIN { s = w / 800; if (h / 600 < s) s = h / 600; print s }')
OX=$(awk -v w=$W -v s="$S" 'BEGIN { print (w - 800 * s) / 2 }')
OY=$(awk -v h=$H -v s="$S" 'BEGIN { print (h - 600 * s) / 2 }')
# Window pixels of a design point.
at() { awk -v x="$1" -v y="$2" -v s="$S" -v ox="$OX" -v oy="$OY" 'BEGIN { printf "%d %d", ox + x * s, oy + y * s }'; }

n=0
shot() {
  n=$((n + 1))
  import -window root "$shots/$(printf %02d $n)-$1.png"
}

wid=""
game=""
start_game() {
  "$bin" --storage "$storage" --size ${W}x$H >"$tmp/game.log" 2>&1 &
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
  # The pointer in the window gives it the keyboard focus.
  xdotool mousemove --window "$wid" $((W / 2)) $((H / 2))
}

# The colour of the window's pixel at a design point, as "r g b".
pixel() {
  local xy wx wy
  read -r wx wy < <(xdotool getwindowgeometry "$wid" | awk '/Position/ { split($2, p, ","); print p[1], p[2] }')
  read -r x y < <(at "$1" "$2")
  import -window root -crop "1x1+$((wx + x))+$((wy + y))" +repage -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1 \2 \3/p' | head -n1
}

# Waits (at most `seconds`) until the design point shows the colour, within
# a small tolerance.
wait_for() {
  local what="$1" x="$2" y="$3" r="$4" g="$5" b="$6" seconds="${7:-60}"
  local until=$((SECONDS + seconds)) c
  while [ $SECONDS -lt $until ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $what"
    c=$(pixel "$x" "$y")
    if [ -n "$c" ] && awk -v c="$c" -v r="$r" -v g="$g" -v b="$b" 'BEGIN {
         split(c, v, " "); d = 0
         d = (v[1] - r) ^ 2 + (v[2] - g) ^ 2 + (v[3] - b) ^ 2
         exit !(d < 30 * 30) }'; then
      sleep 0.5  # the screen's opening ends before it takes input
      return 0
    fi
    sleep 0.5
  done
  fail "no $what within $seconds s (the point shows ${c:-nothing})"
}

click() {
  xdotool mousemove --window "$wid" $(at "$1" "$2")
  sleep 0.1
  xdotool click 1
}

# Screens and a colour of one of their controls at a design point.
story=(620 561 246 231 200)   # the paper-coloured band under the pages, beside Skip
menu=(320 234 184 85 18)      # Play
packs=(400 300 255 250 240)   # pack 1's picture
levels=(80 190 200 115 63)    # level 1's tile
board=(740 100 242 163 58)    # the game screen's menu button
results=(30 230 202 109 40)   # Next

# --- the first start ---------------------------------------------------------
start_game
wait_for "story" "${story[@]}" 90
shot story
click 655 561 # Skip
wait_for "main menu" "${menu[@]}"
shot main-menu
click 400 234 # Play
wait_for "pack selection" "${packs[@]}"
shot packs
click 400 300 # pack 1
wait_for "level selection" "${levels[@]}"
shot levels
click 104 197 # level 1
wait_for "game screen" "${board[@]}"
shot level-1
# Level 1 teaches: the board shows its solution until a tap.
click 250 300
sleep 1
shot level-1-tapped

# Level 1's board: 4 x 4 cells of 117 units, the first cell's corner at
# (9, 66) (the board centred in the frame's left 490 units, below the top).
cell() { awk -v r="$1" -v c="$2" 'BEGIN { printf "%s %s", 9 + 117 * c + 58.5, 66 + 117 * r + 58.5 }'; }

# The stored solution of pack 1's first level as drags: each run of steps of
# one mouse is a drag from its head through each cell it steps onto.
level=$(awk '/<level[ >]/ { n++ } n == 1 { print } /<\/level>/ && n == 1 { exit }' "$src/content/global/packs/packFull1.xml")
pos=$(sed -n 's/.*<pos value="\([^"]*\)".*/\1/p' <<<"$level")
IFS='&' read -r -a mice <<<"$pos"
heads=()
for m in "${mice[@]}"; do heads+=("$(cut -d';' -f1 <<<"$m" | tr ',' ' ')"); done
moves=$(grep -o '<moveTo[^>]*>' <<<"$level" |
  sed 's/.*snakeId="\([0-9]*\)".*toX="\([0-9]*\)".*toY="\([0-9]*\)".*/\1 \2 \3/')
[ -n "$moves" ] || fail "level 1 has no stored solution"

# Presses at the first cell, moves through the others in small steps, releases.
drag() {
  local from to k p
  from=($1)
  shift
  xdotool mousemove --window "$wid" $(at $(cell "${from[0]}" "${from[1]}"))
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  for c in "$@"; do
    to=($c)
    for k in 1 2 3 4; do
      p=$(awk -v r0="${from[0]}" -v c0="${from[1]}" -v r1="${to[0]}" -v c1="${to[1]}" -v k=$k 'BEGIN {
            printf "%s %s", 9 + 117 * (c0 + (c1 - c0) * k / 4) + 58.5, 66 + 117 * (r0 + (r1 - r0) * k / 4) + 58.5 }')
      xdotool mousemove --window "$wid" $(at $p)
      sleep 0.05
    done
    from=("${to[@]}")
  done
  sleep 0.1
  xdotool mouseup 1
  sleep 0.3
}

last=-1
path=()
while read -r id row col; do
  if [ "$id" != "$last" ] && [ ${#path[@]} -gt 0 ]; then
    drag "${path[@]}"
    path=()
  fi
  [ ${#path[@]} -eq 0 ] && path=("${heads[$id]}")
  path+=("$row $col")
  heads[$id]="$row $col"
  last=$id
done <<<"$moves"
[ ${#path[@]} -gt 0 ] && drag "${path[@]}"
shot level-1-solved

wait_for "results" "${results[@]}"
shot results
xdotool key Escape
wait_for "main menu after Escape" "${menu[@]}"
shot escape

# Closed as a user closes a window: the window manager's delete key.
close_game() {
  xdotool mousemove --window "$wid" $((W / 2)) $((H / 2))
  sleep 0.2
  xdotool key ctrl+alt+Escape
  for _ in $(seq 200); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$game" 2>/dev/null; then fail "the window did not close within 20 s"; fi
  wait "$game" || fail "the game ended with status $? on closing"
}
close_game

# --- the second start, same storage -----------------------------------------
start_game
wait_for "story on the second start" "${story[@]}" 90
shot second-start
close_game

save=$(ls "$storage"/* | grep -v 'analytics' | head -n1)
[ -n "$save" ] || fail "no save file in the storage"
dump=$("$bin" --dump-save "$save") || fail "the save file does not read"
# Level 1 of the first pack: its stars from the win (one to three).
stars=$(awk '/"pack": \{/ { p = 1 } p && /"level": \{/ { l = 1 } l && /"stars":/ { gsub(/[^0-9-]/, ""); print; exit }' <<<"$dump")
case "$stars" in
  1 | 2 | 3) echo "play_window: level 1 saved with $stars stars; pictures in $shots" ;;
  *) fail "level 1 is saved with stars '${stars}'" ;;
esac
