#!/usr/bin/env bash
# Formats the C++ sources with the repository's .clang-format files (the
# runtime keeps its own indent, see src/runtime/.clang-format).
#   scripts/format.sh           rewrite the files in place
#   scripts/format.sh --check   change nothing; list the files that would
#                               change and exit 1 when there are any
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format: clang-format is missing (apt-get install clang-format)" >&2; exit 2; }
check=0
[ "${1:-}" = --check ] && check=1
mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' \
  'bench/*.cpp' 'bench/*.h')
if [ "$check" = 0 ]; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi
status=0
for f in "${files[@]}"; do
  if ! clang-format --style=file "$f" | cmp -s - "$f"; then
    echo "$f"
    status=1
  fi
done
exit $status
