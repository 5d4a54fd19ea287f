#!/usr/bin/env bash
# On a desktop that can show no message box (an X server with no core fonts,
# as on a fresh machine), the game says it in its own window: the notice of a
# damaged save shows over the game, a click closes it, and the game goes on
# and ends as ever (SIGTERM: saved, status 0).
# Usage: bash notice.sh <directory of the built programs> <source directory>
set -euo pipefail
bin="$1/gnawbright"
if [ -z "${NOTICE_UNDER_XVFB:-}" ]; then
  for tool in xvfb-run xdotool convert; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool not found: in-window notice skipped"; exit 0; }
  done
  NOTICE_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -fp built-ins" bash "$0" "$@"
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "notice.sh: $*" >&2; exit 1; }
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

store="$tmp/store"
mkdir -p "$store"
printf '\x0a\x0b damaged' >"$store/Dunmarsh_Coilrun"
"$bin" --size 640x480 --storage "$store" >/dev/null 2>"$tmp/err" &
pid=$!
for _ in $(seq 300); do grep -q "no message box" "$tmp/err" && break; sleep 0.1; done
grep -q "no message box" "$tmp/err" || { kill -KILL "$pid"; fail "a box was shown, or nothing was said"; }
window=$(xdotool search --pid "$pid" --name '^Gnawbright$' | head -1)
[ -n "$window" ] || { kill -KILL "$pid"; fail "no game window"; }
# A point of the notice's panel beside its text (the panel is centred, 384 wide at 640).
at() { import -window "$window" "$tmp/shot.png" && convert "$tmp/shot.png" -format '%[pixel:p{134,240}]' info:; }
sleep 1
[ "$(at)" = "srgb(244,241,232)" ] || { kill -KILL "$pid"; fail "no notice in the window: $(at)"; }
xdotool mousemove --window "$window" 320 240 click 1
sleep 1
[ "$(at)" != "srgb(244,241,232)" ] || { kill -KILL "$pid"; fail "a click did not close the notice"; }
echo "the notice shows in the window and a click closes it"

# Once the start-up has saved the player and opened its first screen, only
# the save made on ending can bring the file back.
for _ in $(seq 300); do grep -q snake <<<"$("$bin" --dump-save "$store/Dunmarsh_Coilrun" 2>/dev/null)" && break; sleep 0.1; done
sleep 2
rm "$store/Dunmarsh_Coilrun"
kill -TERM "$pid"
status=0
timeout 20 tail --pid="$pid" -f /dev/null || { kill -KILL "$pid"; fail "SIGTERM did not end the run"; }
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
dump=$("$bin" --dump-save "$store/Dunmarsh_Coilrun") || fail "no save on ending"
grep -q '"Current Player": "snake"' <<<"$dump" || fail "the save holds no player"
echo "and the game ends saved"
