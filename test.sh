#!/usr/bin/env bash
# Checks the sources' format, then builds the game and runs every test: once
# in Release, once with ASan + UBSan.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
# The sources must be formatted before anything is built: the check lists
# the files clang-format would change.
echo "== format check"
if ! ./scripts/format.sh --check; then
  echo "format: the files above are not formatted; run scripts/format.sh" >&2
  exit 1
fi
jobs=$(nproc)
# CI sets GNAW_WERROR=ON: any warning in our own code then fails the build.
werror=${GNAW_WERROR:-OFF}
# Leaks are reported (and fail the sanitizer run); the system libraries' own
# allocations that live until exit are listed in tests/lsan.supp.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
for cfg in release asan; do
  if [ "$cfg" = asan ]; then extra=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DGNAW_SANITIZE=ON -DGNAW_BENCH=OFF); else extra=(-DCMAKE_BUILD_TYPE=Release); fi
  cmake -S . -B "build/$cfg" -G Ninja "${extra[@]}" -DGNAW_WERROR="$werror" >/dev/null
  cmake --build "build/$cfg" -j "$jobs"
  echo "== tests ($cfg)"
  ctest --test-dir "build/$cfg" --output-on-failure -j "$jobs"
  # The whole test binary once more as one process: no test may lean on
  # state another left behind, nor leave any that breaks the next.
  echo "== tests in one process ($cfg)"
  SDL_AUDIODRIVER=dummy "build/$cfg/gnawbright_tests" --gtest_brief=1
done
