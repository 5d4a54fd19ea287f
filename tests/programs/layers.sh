#!/usr/bin/env bash
# The layering check passes on the sources, and fails, naming the file, the
# line and the include, on a small tree that breaks each rule (the pure
# rules' folder included); tools/ and
# bench/ beside src/ may include anything.
set -uo pipefail
src="$2"
check="$src/scripts/check-layers.sh"
fail=0

if ! out="$(bash "$check" "$src")"; then
  echo "FAIL the sources break the layering:"
  echo "$out"
  fail=1
fi

tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/src/{runtime/render,engine/display,game/board,game/rules,app} "$tree"/tools "$tree"/bench
plant() { printf '%s\n' "${@:2}" > "$tree/$1"; }
plant src/runtime/render/Painter.cpp '#include <cairo.h>' '#include <pango/pangocairo.h>' '#include "runtime/render/Painter.h"'
plant src/engine/display/Sky.cpp '#include "runtime/render/Painter.h"' '#include "game/board/Board.h"'
plant src/game/board/Board.h '#pragma once' '#include "../../engine/display/Sky.h"' '  #  include "../../app/UI.h"'
plant src/game/rules/Step.cpp '#include "game/rules/Step.h"' '#include "game/board/Slevel.h"' '#include "Step.h"' '#include "game/board/Snake.h"' '#include <vector>'
plant src/app/UI.cpp '#include "game/board/Board.h"' '#include <cairo.h>'
plant src/engine/display/Glyphs.cpp '#include <librsvg/rsvg.h>' '#include <glib.h>' '#include <vector>'
plant tools/tool.cpp '#include "app/UI.h"' '#include <cairo.h>'
plant bench/bench.cpp '#include "app/UI.h"' '#include <pango/pango.h>'

got="$(bash "$check" "$tree")"; rc=$?
want='src/app/UI.cpp:2: includes <cairo.h>: the drawing libraries are for src/runtime only
src/engine/display/Glyphs.cpp:1: includes <librsvg/rsvg.h>: the drawing libraries are for src/runtime only
src/engine/display/Glyphs.cpp:2: includes <glib.h>: the drawing libraries are for src/runtime only
src/engine/display/Sky.cpp:2: includes "game/board/Board.h": engine may not include from game, a higher layer
src/game/board/Board.h:3: includes "../../app/UI.h": game may not include from app, a higher layer
src/game/rules/Step.cpp:4: includes "game/board/Snake.h": the rules in src/game/rules include only each other and game/board/Slevel.h
check-layers: 6 include(s) break the layering (runtime < engine < game < app)'
if [ "$rc" != 1 ]; then echo "FAIL planted tree: exit $rc, expected 1"; fail=1; fi
if [ "$got" != "$want" ]; then echo "FAIL planted tree: report differs"; diff <(echo "$want") <(echo "$got"); fail=1; fi

# A folder under src/ outside the four layers is reported too.
mkdir -p "$tree/src/extras" && plant src/extras/Stray.cpp '#include <vector>'
got="$(bash "$check" "$tree" | grep Stray)"
if [ "$got" != "src/extras/Stray.cpp: lies in no layer (src/ holds only runtime, engine, game and app)" ]; then
  echo "FAIL stray folder: got '$got'"; fail=1
fi

[ "$fail" = 0 ] && echo "layers: ok"
exit "$fail"
