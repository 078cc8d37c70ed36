#!/usr/bin/env bash
# A screen reader's view of the game: the window read over AT-SPI on a real
# X server, and a race followed by its announcements (read_the_window.py).
#   screen_reader.sh <tollivane>
# Exits 77 (skipped) where the accessibility bus or pyatspi is missing.
source "$(dirname "$0")/../../scripts/strict.sh"
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher
if [ ! -x "$launcher" ] || ! /usr/bin/python3 -c "import pyatspi" 2>/dev/null; then
  echo "SKIP: no AT-SPI bus launcher or no python3-pyatspi"
  exit 77
fi

work="$(mktemp -d)"
cleanup() {
  [ -n "${x_server_pid:-}" ] && kill "$x_server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../../scripts/x_server.sh
source "$(dirname "$0")/../../scripts/x_server.sh"
start_x_server "$work/xvfb.log" || { echo "FAIL: no X server"; exit 1; }
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM
# Lists already there, so that no start-up report waits for an answer.
touch "$work/flies.pkg" "$work/flies.pgk"

# shellcheck disable=SC2016 # expanded by the inner shell
dbus-run-session -- bash -c '
  set -euo pipefail
  "$0" --launch-immediately >/dev/null 2>&1 &
  bus=$!
  (cd "$1" && exec "$2") >"$1/game.log" 2>&1 &
  game=$!
  source "$(dirname "$3")/../../scripts/x_server.sh"
  window="$(wait_for_game_window)" ||
    { echo "FAIL: the window did not open: $(cat "$1/game.log")"; kill "$game" "$bus"; exit 1; }
  xdotool windowfocus --sync "$window"
  status=0
  /usr/bin/python3 "$3" || status=$?
  kill -TERM "$game"
  wait "$game" || { echo "FAIL: the game did not end cleanly"; status=1; }
  kill "$bus" 2>/dev/null || true
  exit "$status"
' "$launcher" "$work" "$game" "$here/read_the_window.py" 2> >(grep -v "Failed to set fd limit" >&2)
echo "The window reads as a screen reader needs, and a race announces itself."
