#!/usr/bin/env bash
# Takes docs/screenshot.png: a race with the spider awake, on its own X server.
#   tools/take_screenshot.sh <build folder> [seconds into the race]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)" into="${2:-0.8}"
# shellcheck source=../scripts/x_server.sh
source "$root/scripts/x_server.sh"
work="$(mktemp -d)"
trap 'kill ${game_pid:-} ${x_server_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
start_x_server
printf 'ANNE\r\nBEN\r\n' > "$work/flies.pgk"
: > "$work/flies.pkg"
(cd "$work" && exec "$build/tollivane") &
game_pid=$!
window="$(xdotool search --sync --onlyvisible --name "^Top Score is " | head -n 1)"
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
client() { xdotool mousemove "$((X + 3 + $1))" "$((Y + 22 + $2))" click 1; sleep 0.4; }
xdotool key alt+c; sleep 0.4
client 146 491 # wake the spider
client 690 257 # OK
xdotool key alt+s
sleep "$into"
"$build/tools/grab_screen" "$root/docs/screenshot.png" "$X" "$Y" "$WIDTH" "$HEIGHT"
echo "Saved docs/screenshot.png"
