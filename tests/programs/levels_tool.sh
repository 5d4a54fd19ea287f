#!/usr/bin/env bash
# The level tool on the hand-made packs: known answers and exit statuses.
set -uo pipefail
bin="$1/gnawbright-levels"
data="$2/tests/data/levels"
fail=0
expect() {  # expect NAME WANTED_RC EXPECTED_OUTPUT COMMAND...
  local name="$1" want_rc="$2" want="$3"; shift 3
  local got rc
  got="$("$@")"; rc=$?
  if [ "$rc" != "$want_rc" ]; then echo "FAIL $name: exit $rc, expected $want_rc"; fail=1; fi
  if [ "$got" != "$want" ]; then echo "FAIL $name: output differs"; diff <(echo "$want") <(echo "$got"); fail=1; fi
}
cd "$data" || exit 1

expect "check small" 0 '{"file": "small_pack.xml", "level": 0, "type": "sq", "valid": true, "errors": [], "solutionWins": true, "solutionMoves": 1, "solutionSteps": 2, "minMoves": 1}
{"file": "small_pack.xml", "level": 1, "type": "sq", "valid": true, "errors": [], "solutionWins": true, "solutionMoves": 2, "solutionSteps": 5, "minMoves": 2}
{"file": "small_pack.xml", "level": 2, "type": "hex", "valid": true, "errors": [], "solutionWins": true, "solutionMoves": 1, "solutionSteps": 1, "minMoves": 1}
{"file": "small_pack.xml", "level": 3, "type": "sq", "valid": true, "errors": [], "solutionWins": true, "solutionMoves": 3, "solutionSteps": 4, "minMoves": 1}' \
  "$bin" check small_pack.xml

# With the star table: each stars3 holds the stored solution's count as the game counts it
# (level 3's last run is one step of mouse 0), and is not below the fewest moves.
expect "check small with stars" 0 '{"file": "small_pack.xml", "level": 0, "type": "sq", "valid": true, "errors": [], "solutionWins": true, "solutionMoves": 1, "solutionSteps": 2, "minMoves": 1, "stars2": 1, "stars3": 1}
{"file": "small_pack.xml", "level": 1, "type": "sq", "valid": true, "errors": [], "solutionWins": true, "solutionMoves": 2, "solutionSteps": 5, "minMoves": 2, "stars2": 3, "stars3": 2}
{"file": "small_pack.xml", "level": 2, "type": "hex", "valid": true, "errors": [], "solutionWins": true, "solutionMoves": 1, "solutionSteps": 1, "minMoves": 1, "stars2": 1, "stars3": 1}
{"file": "small_pack.xml", "level": 3, "type": "sq", "valid": true, "errors": [], "solutionWins": true, "solutionMoves": 3, "solutionSteps": 4, "minMoves": 1, "stars2": 4, "stars3": 3}' \
  "$bin" check --stars small_stars.xml small_pack.xml

out="$("$bin" check --stars off_stars.xml small_pack.xml)"; rc=$?
[ "$rc" = 1 ] || { echo "FAIL check off stars: exit $rc"; fail=1; }
for want in '"level": 0, "type": "sq", "valid": true, "errors": ["stars3 0 differs from the stored solution'"'"'s count, 1", "stars3 0 is below the fewest moves, 1"]' \
            '"errors": ["stars2 1 is below stars3 2"]' '"errors": ["no row in the star table"]' \
            '"level": 3, "type": "sq", "valid": true, "errors": ["stars3 2 differs from the stored solution'"'"'s count, 3"]'; do
  grep -qF "$want" <<<"$out" || { echo "FAIL check off stars: no $want"; fail=1; }
done

expect "solve small" 0 '{"file": "small_pack.xml", "level": 0, "minMoves": 1, "minSteps": 2, "states": 4, "solution": [[0, 0, 2], [0, 0, 3]]}
{"file": "small_pack.xml", "level": 1, "minMoves": 2, "minSteps": 5, "states": 72, "solution": [[1, 0, 1], [1, 0, 2], [1, 1, 2], [0, 1, 1], [0, 0, 1]]}
{"file": "small_pack.xml", "level": 2, "minMoves": 1, "minSteps": 1, "states": 6, "solution": [[0, 2, 0]]}
{"file": "small_pack.xml", "level": 3, "minMoves": 1, "minSteps": 3, "states": 154, "solution": [[0, 0, 2], [0, 0, 3], [0, 0, 4]]}' \
  "$bin" solve small_pack.xml

expect "solve one level" 0 '{"file": "small_pack.xml", "level": 1, "minMoves": 2, "minSteps": 5, "states": 72, "solution": [[1, 0, 1], [1, 0, 2], [1, 1, 2], [0, 1, 1], [0, 0, 1]]}' \
  "$bin" solve small_pack.xml --level 1

expect "solve opening with mouse 1" 0 '{"file": "small_pack.xml", "level": 3, "minMoves": 2, "states": 132, "solution": [[1, 0, 3], [0, 0, 2], [0, 1, 2], [0, 1, 1], [0, 1, 0], [0, 2, 0], [0, 2, 1], [0, 2, 2], [0, 2, 3], [0, 2, 4], [0, 1, 4], [0, 0, 4]]}' \
  "$bin" solve small_pack.xml --level 3 --first-mouse 1

expect "budget spent" 0 '{"file": "small_pack.xml", "level": 1, "status": "unknown", "states": 6}' \
  "$bin" solve small_pack.xml --level 1 --max-states 5

# The bad pack: the invalid level is refused with every broken limit, the
# losing record is reported, the walled-in exit is unsolvable.
out="$("$bin" check bad_pack.xml)"; rc=$?
[ "$rc" = 1 ] || { echo "FAIL check bad: exit $rc"; fail=1; }
for want in '"level": 0, "type": "tri", "valid": false' 'unknown type' 'is beyond the 2 mouse group' 'mouse 0 has 1 cell' \
            'food number 31' 'exit at (0,5) is off the board' '"level": 1, "type": "sq", "valid": true, "errors": [], "solutionWins": false'; do
  grep -qF "$want" <<<"$out" || { echo "FAIL check bad: no $want"; fail=1; }
done
out="$("$bin" solve bad_pack.xml --level 2)"
grep -qF '"status": "unsolvable"' <<<"$out" || { echo "FAIL solve bad: $out"; fail=1; }

# Beyond the limits: a jar of a mouse that does not exist and a board larger than the game shows
# are refused; a hint number at the top of an int is no problem.
out="$("$bin" check limits_pack.xml)"; rc=$?
[ "$rc" = 1 ] || { echo "FAIL check limits: exit $rc"; fail=1; }
for want in '"level": 0, "type": "sq", "valid": true, "errors": [], "solutionWins": true' \
            '"level": 1, "type": "sq", "valid": false, "errors": ["jar 0 at (1,3) is of mouse 3, which does not exist (mice 0 to 1)"]' \
            '"level": 2, "type": "sq", "valid": false, "errors": ["board size 256 x 256 (columns x rows) is not playable: 1 to 15 of each"'; do
  grep -qF "$want" <<<"$out" || { echo "FAIL check limits: no $want"; fail=1; }
done

# Replay through the step rule: the stored solution of a pack's level (a bag pushed off the exit, the win)...
expect "replay one level" 0 '{"file": "small_pack.xml", "level": 2, "start": {"mice": [[[1, 0], [0, 0]]], "bags": [[2, 0]], "cheese": [], "targets": [[[0, 1], [1, 1], [2, 0]]], "won": false}, "steps": [{"mouse": 0, "to": [2, 0], "moved": true, "bag": 0, "cheese": -1, "jar": false, "position": {"mice": [[[2, 0], [1, 0]]], "bags": [[3, 0]], "cheese": [], "targets": [[[1, 1], [2, 1]]], "won": true}}]}' \
  "$bin" replay small_pack.xml --level 2

# ...and levels from standard input, one a line: cheese eaten (the mouse grows), a bag pushed, the mouse's
# own jar entered, and the replay stops at a step that is not legal; a line that is no level is reported.
replay_in='<level><type value="sq"/><fsizeX value="5"/><fsizeY value="2"/><number value="1"/><pos value="0,1;0,0"/><expos value="1,4"/><lstpos value="0,3"/><sbpos value="0,2"/><gtpos value="0,1,2"/><record><moveTo snakeId="0" toX="0" toY="2"/><moveTo snakeId="0" toX="0" toY="3"/><moveTo snakeId="0" toX="1" toY="3"/><moveTo snakeId="0" toX="1" toY="2"/><moveTo snakeId="0" toX="1" toY="4"/><moveTo snakeId="0" toX="1" toY="3"/></record></level>
<pack/>
<level><type value="sq"/><fsize value="3"/><number value="1"/><pos value="0,0"/><expos value="2,2"/></level>'
expect "replay from standard input" 1 '{"level": 0, "start": {"mice": [[[0, 1], [0, 0]]], "bags": [[0, 3]], "cheese": [[0, 2]], "targets": [[[0, 2], [1, 1]]], "won": false}, "steps": [{"mouse": 0, "to": [0, 2], "moved": true, "bag": -1, "cheese": 0, "jar": false, "position": {"mice": [[[0, 2], [0, 1], [0, 0]]], "bags": [[0, 3]], "cheese": [], "targets": [[[0, 3], [1, 2]]], "won": false}}, {"mouse": 0, "to": [0, 3], "moved": true, "bag": 0, "cheese": -1, "jar": false, "position": {"mice": [[[0, 3], [0, 2], [0, 1]]], "bags": [[0, 4]], "cheese": [], "targets": [[[1, 3]]], "won": false}}, {"mouse": 0, "to": [1, 3], "moved": true, "bag": -1, "cheese": -1, "jar": false, "position": {"mice": [[[1, 3], [0, 3], [0, 2]]], "bags": [[0, 4]], "cheese": [], "targets": [[[1, 4], [1, 2]]], "won": false}}, {"mouse": 0, "to": [1, 2], "moved": true, "bag": -1, "cheese": -1, "jar": true, "position": {"mice": [[[1, 2], [1, 3], [0, 3]]], "bags": [[0, 4]], "cheese": [], "targets": [[[0, 2], [1, 1]]], "won": false}}, {"mouse": 0, "to": [1, 4], "moved": false}]}
{"level": 1, "error": "the line holds no <level> or <neighbours>"}
{"level": 2, "status": "invalid", "errors": ["mouse 0 has 1 cell (a head and at least one food needed)"]}' \
  "$bin" replay <<<"$replay_in"
"$bin" replay --level 1 </dev/null >/dev/null 2>&1; [ $? = 2 ] || { echo "FAIL replay level without a file"; fail=1; }

expect "check a pack without levels" 1 '{"file": "/dev/stdin", "error": "the pack holds no level"}' \
  "$bin" check /dev/stdin <<<'<pack unlockStars="0"><!-- no level --></pack>'
"$bin" check missing.xml >/dev/null && { echo "FAIL missing file accepted"; fail=1; }
"$bin" check --stars missing.xml small_pack.xml >/dev/null && { echo "FAIL missing star table accepted"; fail=1; }
"$bin" >/dev/null 2>&1; [ $? = 2 ] || { echo "FAIL usage"; fail=1; }
exit $fail
