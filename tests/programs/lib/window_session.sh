# Sourced by the scripts that drive the game's real window under Xvfb.
#   window_session NAME TOOL...
# checks that the tools are installed, makes $tmp (with $tmp/storage) and an
# empty $shots folder, starts an X server of the script's own (so that
# parallel runs do not meet) and sets DISPLAY. Programs started later are
# added to the array pids; when the script ends they are stopped and waited
# for (the game saves as it ends) before $tmp goes. fail MESSAGE ends the
# script with the message, a picture (when the script defines shot) and the
# game's last output ($tmp/game.log).

window_session() {
  session_name="$1"
  shift
  for tool in Xvfb "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$tool is missing: run scripts/setup.sh" >&2
      exit 1
    fi
  done
  tmp=$(mktemp -d)
  mkdir -p "$tmp/storage"
  rm -rf "$shots"
  mkdir -p "$shots"
  pids=()
  trap session_cleanup EXIT

  exec 3>"$tmp/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
  [ -s "$tmp/display" ] || { echo "Xvfb did not start" >&2; cat "$tmp/xvfb.log" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$tmp/display")"
  # With a real X window, SDL leaves memory allocated by a library it unloads
  # before exit, which a leak report cannot name or suppress: no leak check here.
  export ASAN_OPTIONS=detect_leaks=0
}

session_cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}

fail() {
  echo "$session_name: $*" >&2
  if declare -F shot >/dev/null; then shot "failure" || true; fi
  echo "$session_name: pictures in $shots; the game's output:" >&2
  tail -n 20 "$tmp/game.log" >&2 || true
  exit 1
}
