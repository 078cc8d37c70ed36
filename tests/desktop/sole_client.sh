#!/usr/bin/env bash
# The game as the only client of its X server, as on a display started for
# it alone. Such a server resets when its last client leaves; this one
# (-terminate) ends then, so a start that closed its check of the display
# before Qt connected finds no server and aborts.
#   sole_client.sh <tollivane>
source "$(dirname "$0")/../../scripts/strict.sh"
game="$1"

# shellcheck source=one_game.sh
source "$(dirname "$0")/one_game.sh"
start_x_server "$work/x.log" -terminate
: >"$work/flies.pkg"
: >"$work/flies.pgk"
(cd "$work" && exec "$game") 2>"$work/game.err" &
game_pid=$!

# Nothing else connects until the game has been up for 3 s: its start
# alone is tested.
for _ in $(seq 30); do
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended at start-up"
  sleep 0.1
done
kill -0 "$x_server_pid" 2>/dev/null || fail "the X server ended: the game left it with no client"
wait_for_game_window >/dev/null || fail "the game's window did not open"
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game ended with status $status after SIGTERM"
echo "PASS: the game started as its X server's only client"
