#!/usr/bin/env bash
# The end of the session (SIGTERM) while start-up waits in its first error
# box, before the window exists: the game closes as its close box would,
# with status 0, writing both lists.
#   signal_while_a_box_shows.sh <tollivane>
source "$(dirname "$0")/../../scripts/strict.sh"
game="$1"

# shellcheck source=one_game.sh
source "$(dirname "$0")/one_game.sh"
start_x_server "$work/x.log" || fail "no X server"
# No games list: start-up says so in a box and waits there.
printf 'ANN\r\nBOB' >"$work/flies.pgk"
(cd "$work" && exec "$game") 2>"$work/game.err" &
game_pid=$!

box=""
for _ in $(seq 100); do
  box="$(xdotool search --onlyvisible --name "^Tollivane$" 2>/dev/null | head -n 1 || true)"
  [ -n "$box" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start-up"
  sleep 0.1
done
[ -n "$box" ] || fail "no error box showed"
[ -z "$(xdotool search --onlyvisible --name "^Top Score is " 2>/dev/null || true)" ] ||
  fail "the window was already open: the signal would not come during start-up"
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status after SIGTERM"
[ -f "$work/flies.pkg" ] && [ ! -s "$work/flies.pkg" ] || fail "the games list was not written, empty"
[ "$(cat "$work/flies.pgk")" = $'ANN\r\nBOB\r' ] || fail "the names list is: $(od -c "$work/flies.pgk" | head -n 3)"
echo "PASS: a signal while the first error box waited closed the game as its close box would"
