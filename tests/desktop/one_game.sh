# Sourced by the desktop tests that start one game on an X server of their
# own: a work folder ($work), the game and the server stopped and the folder
# removed at the end, and fail, which says what failed and what the game
# wrote to its standard error ($work/game.err).
# shellcheck source=../../scripts/x_server.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x_server.sh"
work="$(mktemp -d)"
x_server_pid="" game_pid=""
cleanup() {
  for pid in "$game_pid" "$x_server_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; [ -s "$work/game.err" ] && cat "$work/game.err" >&2; exit 1; }
