#!/usr/bin/env bash
# Every way of ending a run in the real window ends it as SIGTERM does, also
# while a message box is open (here the notice of a damaged save): SIGTERM,
# SIGINT, SIGHUP, SIGQUIT and --quit-after-frames close the box, save and end
# with status 0. SIGPIPE does not end the game.
# Usage: bash signals.sh <directory of the built programs> <source directory>
set -euo pipefail
bin="$1/gnawbright"
if [ -z "${SIGNALS_UNDER_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run not found: window signals skipped"; exit 0; }
  SIGNALS_UNDER_XVFB=1 exec xvfb-run -a bash "$0" "$@"
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "signals.sh: $*" >&2; exit 1; }
# With a real X window, SDL leaves memory allocated by a library it unloads
# before exit, which a leak report cannot name or suppress: no leak check here.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0

# Starts the game in the window on a damaged save and waits until the box
# telling of it is up; sets $pid and $store.
start_on_damaged_save() {
  store="$tmp/$1"
  mkdir -p "$store"
  printf '\x0a\x0b damaged' >"$store/Dunmarsh_Coilrun"
  "$bin" --size 640x480 --storage "$store" "${@:2}" >/dev/null 2>"$store.err" &
  pid=$!
  for _ in $(seq 300); do pgrep -P "$pid" -f message-box-helper >/dev/null && break; sleep 0.1; done
  pgrep -P "$pid" -f message-box-helper >/dev/null || { kill -KILL "$pid"; fail "$1: no message box ($(grep -i box "$store.err"))"; }
  # This run's own box: other programs on the machine may show theirs meanwhile.
  box=$(pgrep -P "$pid" -f message-box-helper | head -1)
  # A run that ends by itself may end while we would still be waiting below.
  [ -n "${ends_by_itself:-}" ] && return 0
  # The game goes on behind the box: its start-up selects the player and saves.
  for _ in $(seq 300); do grep -q snake <<<"$("$bin" --dump-save "$store/Dunmarsh_Coilrun" 2>/dev/null)" && break; sleep 0.1; done
  sleep 2  # and opens its first screen
  pgrep -P "$pid" -f message-box-helper >/dev/null || { kill -KILL "$pid"; fail "$1: the box closed by itself"; }
}

# The run ends by itself within 20 s (or $2), with status 0, the box gone and the progress saved.
ended_and_saved() {
  local status=0
  timeout "${2:-20}" tail --pid="$pid" -f /dev/null || { kill -KILL "$pid"; fail "$1 did not end the run with the box open"; }
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "$1: exit status $status"
  pgrep -f message-box-helper | grep -qx "$box" && fail "$1: the box stayed open"
  cmp -s "$store/Dunmarsh_Coilrun.bad.1" <(printf '\x0a\x0b damaged') || fail "$1: the damaged save was not kept as found"
  local dump
  dump=$("$bin" --dump-save "$store/Dunmarsh_Coilrun") || fail "$1: no save on ending"
  grep -q '"Current Player": "snake"' <<<"$dump" || fail "$1: the save holds no player"
  echo "$1 with a message box open ends the run, saved"
}

for sig in TERM INT HUP QUIT; do
  start_on_damaged_save "$sig"
  [ "$sig" = TERM ] && kill -PIPE "$pid" && sleep 0.5 && { kill -0 "$pid" || fail "SIGPIPE ended the run"; }
  rm "$store/Dunmarsh_Coilrun"  # so that only the save made on ending can bring it back
  kill -"$sig" "$pid"
  ended_and_saved "SIG$sig"
done

# The frame limit is far enough off for the box to be up on a loaded machine.
ends_by_itself=1 start_on_damaged_save quit-after-frames --quit-after-frames 1200
ended_and_saved "--quit-after-frames" 90
