#!/usr/bin/env bash
# The game is heard in its real window: from the start, and again after the
# window has been hidden and shown (what a minimise and a restore do), while
# the hidden window is silent. SDL's disk audio driver writes the mixed output
# to a file, read here as 16-bit samples. SIGTERM then ends the game.
# Usage: bash sound.sh <directory of the built programs> <source directory>
set -euo pipefail
bin="$1/gnawbright"
for tool in xvfb-run xdotool python3; do
  command -v "$tool" >/dev/null || { echo "sound.sh: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cat >"$tmp/run.sh" <<'INNER'
set -euo pipefail
bin=$1 tmp=$2
size() { stat -c %s "$tmp/audio.raw" 2>/dev/null || echo 0; }
# Non-silent samples in the bytes from offset $1 to offset $2.
loud() { python3 - "$tmp/audio.raw" "$1" "$2" <<'PY'
import array, sys
path, start, end = sys.argv[1], int(sys.argv[2]) & ~1, int(sys.argv[3]) & ~1
with open(path, 'rb') as f:
    f.seek(start)
    a = array.array('h', f.read(max(0, end - start)))
print(sum(1 for s in a if abs(s) > 64))
PY
}
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$tmp/audio.raw" \
  "$bin" --storage "$tmp/storage" >"$tmp/log" 2>&1 &
pid=$!
wid=$(timeout 30 xdotool search --sync --onlyvisible --name Gnawbright | head -1)
# Heard within the splash, the loading and the story's first seconds (a
# slow sanitizer build on a busy machine takes longer than a plain one).
sleep 8
for _ in $(seq 60); do
  start=$(size)
  started=$(loud 0 "$start")
  [ "$started" -gt 1000 ] && break
  sleep 0.5
done
# Loud samples written during $2 seconds, after $1 seconds to settle.
listen() {
  sleep "$1"
  local from; from=$(size)
  sleep "$2"
  loud "$from" "$(size)"
}
xdotool windowunmap "$wid"
hidden=$(listen 1 2)
xdotool windowmap "$wid"
back=$(listen 1 3)
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
echo "sound.sh: loud samples: start $started (of $((start / 2))), hidden $hidden, back $back; exit $status"
fail=0
[ "$started" -gt 1000 ] || { echo "sound.sh: silent from the start" >&2; fail=1; }
[ "$hidden" -eq 0 ] || { echo "sound.sh: the hidden window is heard" >&2; fail=1; }
[ "$back" -gt 1000 ] || { echo "sound.sh: silent after the window came back" >&2; fail=1; }
[ "$status" -eq 0 ] || { echo "sound.sh: SIGTERM ended the game with status $status" >&2; fail=1; }
# Ending shows nothing: since the return (the last session start) no
# cross-promotion, and no event after the session's end.
log="$tmp/storage/analytics.log"
last_visit=$(tac "$log" | sed '/"session":"start"/q')
tail -1 "$log" | grep -q '"session":"end"' || { echo "sound.sh: events after the session's end" >&2; fail=1; }
if grep -q '"ad_showed"' <<<"$last_visit"; then echo "sound.sh: ending showed the cross-promotion" >&2; fail=1; fi
[ "$fail" -eq 0 ] || cat "$tmp/log" >&2
exit "$fail"
INNER
# With a real X window, SDL leaves memory allocated by a library it unloads
# before exit, which a leak report cannot name or suppress: no leak check here.
ASAN_OPTIONS=detect_leaks=0 timeout 120 xvfb-run -a -s "-screen 0 1280x720x24" bash "$tmp/run.sh" "$bin" "$tmp"
