#!/usr/bin/env bash
# The shipped packs through the level tool with the star table: every level
# valid, every stored solution winning in exactly its stars3 moves as the game
# counts them, stars3 never below the fewest moves, and each file in the pack
# file form (byte-order mark, no XML declaration, the format comment first).
# Prints how many levels of packs 2 to 5 can be won in fewer moves than stars3.
set -uo pipefail
bin="$1/gnawbright-levels"
packs="$2/content/global/packs"
stars="$2/content/global/StarsConfig.xml"
fail=0
files=()
for n in 1 2 3 4 5; do
  f="$packs/packFull$n.xml"
  [ -f "$f" ] || { echo "FAIL missing $f"; fail=1; continue; }
  files+=("$f")
  [ "$(head -c 3 "$f" | od -An -tx1 | tr -d ' ')" = "efbbbf" ] || { echo "FAIL $f: no byte-order mark"; fail=1; }
  head -c 20 "$f" | grep -q '<?xml' && { echo "FAIL $f: carries an XML declaration"; fail=1; }
  head -c 40 "$f" | grep -q '<!-- format 5' || { echo "FAIL $f: does not open with the format comment"; fail=1; }
done
out="$("$bin" check --stars "$stars" "${files[@]}")"; rc=$?
[ "$rc" = 0 ] || { echo "FAIL check exit $rc"; fail=1; }
levels=$(grep -c '"level"' <<<"$out")
good=$(grep -c '"valid": true, "errors": \[\], "solutionWins": true' <<<"$out")
[ "$levels" = 105 ] || { echo "FAIL $levels levels, expected 105"; fail=1; }
[ "$good" = "$levels" ] || { echo "FAIL $((levels - good)) levels with problems:"; grep -v '"errors": \[\], "solutionWins": true' <<<"$out"; fail=1; }
beatable=$(grep -v 'packFull1.xml' <<<"$out" | sed -n 's/.*"minMoves": \([0-9]*\), "stars2": [0-9]*, "stars3": \([0-9]*\)}/\1 \2/p' | awk '$1 < $2' | wc -l)
echo "levels of packs 2 to 5 won in fewer moves than stars3: $beatable of $(grep -vc 'packFull1.xml' <<<"$out")"
exit $fail
