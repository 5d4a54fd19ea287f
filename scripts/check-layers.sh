#!/usr/bin/env bash
# Checks the layering of the sources: runtime < engine < game < app, each
# folder under src/ including only from its own layer and those below it,
# and the drawing libraries (cairo, pango, librsvg, and glib/gobject beneath
# them) included only by the runtime, which puts them behind its own
# interfaces. The board's rules (src/game/rules) are pure: besides the
# standard library they include only each other and the level file they
# check (game/board/Slevel.h), nothing that draws, sounds or keeps time. tools/, bench/ and tests/ are no layers: they may include
# anything. Prints one line per offending include, naming the file, the line
# and the include, and exits 1 when there is any.
#
#   scripts/check-layers.sh [SOURCE_DIR]     (default: the folder above this script)
set -euo pipefail

root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
[ -d "$root/src" ] || { echo "check-layers: no folder $root/src" >&2; exit 2; }
cd "$root"

mapfile -d '' files < <(find src -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' -o -name '*.inl' \) -print0 | sort -z)
[ ${#files[@]} -gt 0 ] || { echo "check-layers: no sources under $root/src" >&2; exit 2; }
awk '
BEGIN {
  split("runtime engine game app", names, " ")
  for (i in names) rank[names[i]] = i
  faults = 0
}
# The folder a path under src/ belongs to, with "./" and "../" worked out.
function layerOf(path,    parts, n, i, out, k) {
  n = split(path, parts, "/")
  k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "." || parts[i] == "") continue
    if (parts[i] == "..") { if (k > 0) k--; continue }
    out[++k] = parts[i]
  }
  return (k >= 2 && out[1] == "src") ? out[2] : ""
}
FNR == 1 {
  split(FILENAME, p, "/")
  layer = p[2]
  dir = FILENAME
  sub(/\/[^\/]*$/, "", dir)
  if (!(layer in rank)) {
    print FILENAME ": lies in no layer (src/ holds only runtime, engine, game and app)"
    faults++
    nextfile
  }
}
/^[ \t]*#[ \t]*include/ {
  line = $0
  if (match(line, /<[^>]+>/)) {
    header = substr(line, RSTART + 1, RLENGTH - 2)
    if (layer != "runtime" && header ~ /^(cairo|pango|pangocairo|librsvg|glib|gobject|gio)([-.\/]|$)/) {
      print FILENAME ":" FNR ": includes <" header ">: the drawing libraries are for src/runtime only"
      faults++
    }
    next
  }
  if (!match(line, /"[^"]+"/)) next
  header = substr(line, RSTART + 1, RLENGTH - 2)
  # Headers of the game are named from src/, or from the file with ./ or ../.
  target = (header ~ /^\.\.?\//) ? layerOf(dir "/" header) : layerOf("src/" header)
  if (header !~ /\// ) target = layer
  if (FILENAME ~ /^src\/game\/rules\// && header !~ /^game\/rules\// && header != "game/board/Slevel.h" && header ~ /\//) {
    print FILENAME ":" FNR ": includes \"" header "\": the rules in src/game/rules include only each other and game/board/Slevel.h"
    faults++
  }
  if ((target in rank) && rank[target] > rank[layer]) {
    print FILENAME ":" FNR ": includes \"" header "\": " layer " may not include from " target ", a higher layer"
    faults++
  }
}
END {
  if (faults) {
    print "check-layers: " faults " include(s) break the layering (runtime < engine < game < app)"
    exit 1
  }
  print "check-layers: every include keeps the layering"
}' "${files[@]}"
