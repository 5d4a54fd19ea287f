#!/usr/bin/env bash
# A streamed music file plays to its end event on the real mixer, under a
# virtual display with the dummy audio driver.
# Usage: bash music.sh <directory of the built programs> <source directory>
set -euo pipefail
bindir=$1
tests=$bindir/gnawbright_tests
if [ ! -x "$tests" ]; then
  echo "music.sh: $tests is not built" >&2
  exit 1
fi
out=$(SDL_AUDIODRIVER=dummy xvfb-run -a "$tests" --gtest_filter='SdlAudioBackendTest.*' 2>&1) || {
  echo "$out"
  exit 1
}
echo "$out"
if grep -q '\[  SKIPPED \]' <<<"$out"; then
  echo "music.sh: the SDL audio back end did not open" >&2
  exit 1
fi
grep -q '\[       OK \] SdlAudioBackendTest.StreamedMusicPlaysToItsEndEvent' <<<"$out"
