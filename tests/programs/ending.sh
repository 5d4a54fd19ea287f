#!/usr/bin/env bash
# How the program starts and ends: SIGTERM, SIGINT, SIGHUP and SIGQUIT end a headless run as
# closing the window does (saved, status 0, nothing logged after the
# session's end); a frame too large to draw and a broken required content
# file are refused with a clear message and a failure status; the README's
# language example starts the game in that language.
# Usage: bash ending.sh <directory of the built programs> <source directory>
set -euo pipefail
bin="$1/gnawbright"
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "ending.sh: $*" >&2; exit 1; }

for sig in TERM INT HUP QUIT; do
  store="$tmp/$sig"
  "$bin" --headless --frames 100000000 --storage "$store" 2>"$tmp/$sig.err" &
  pid=$!
  # The start-up writes the save file once the content is in.
  for _ in $(seq 300); do [ -s "$store/Dunmarsh_Coilrun" ] && break; sleep 0.1; done
  [ -s "$store/Dunmarsh_Coilrun" ] || { kill -KILL "$pid"; fail "no start-up save before SIG$sig"; }
  sleep 0.5
  rm "$store/Dunmarsh_Coilrun"  # so that only the save made on ending can bring it back
  kill -"$sig" "$pid"
  status=0
  timeout 20 tail --pid="$pid" -f /dev/null || { kill -KILL "$pid"; fail "SIG$sig did not end the run"; }
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "SIG$sig: exit status $status"
  dump=$("$bin" --dump-save "$store/Dunmarsh_Coilrun") || fail "SIG$sig: no save written on ending"
  grep -q '"Current Player": "snake"' <<<"$dump" || fail "SIG$sig: the save holds no player"
  tail -1 "$store/analytics.log" | grep -q '"session":"end"' || fail "SIG$sig: events after the session's end"
  grep -q '"event":"ad_showed"' "$store/analytics.log" && fail "SIG$sig: the cross-promotion was shown"
  echo "SIG$sig ends the run, saved"
done

status=0
"$bin" --headless --size 16384x16384 2>"$tmp/size.err" || status=$?
[ "$status" -eq 2 ] || fail "--size 16384x16384: status $status"
grep -q "too large" "$tmp/size.err" || fail "--size 16384x16384: $(cat "$tmp/size.err")"
"$bin" --headless --size 1920x1080 --frames 1 --storage "$tmp/size" || fail "--size 1920x1080 refused"
echo "oversized frames are refused"

status=0
"$bin" --headless --frames 2000 --assets "$src/tests/data/content/broken" --storage "$tmp/broken" \
  2>"$tmp/broken.err" || status=$?
[ "$status" -eq 1 ] || fail "broken content: status $status"
grep -q "cannot start: .*global/gameParams.xml" "$tmp/broken.err" || fail "broken content: $(cat "$tmp/broken.err")"
echo "a broken content file ends the program with status 1"

# The README's example, as written there.
example=$(grep -E '^    LANGUAGE=[a-z]+ \./run\.sh$' "$src/README.md") || fail "the README's language example is gone"
lang=$(sed -E 's/^ +LANGUAGE=([a-z]+).*/\1/' <<<"$example")
LANGUAGE=$lang "$bin" --headless --frames 400 --storage "$tmp/lang" 2>/dev/null
dump=$("$bin" --dump-save "$tmp/lang/Dunmarsh_Coilrun")
grep -q "\"iLang\": \"$lang\"" <<<"$dump" || fail "LANGUAGE=$lang did not choose $lang"
echo "LANGUAGE=$lang starts the game in $lang"
