#!/usr/bin/env bash
# Builds the game when needed and runs it; every argument goes to the game.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$(nproc)" --target gnawbright
exec build/release/gnawbright "$@"
