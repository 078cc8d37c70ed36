#!/usr/bin/env bash
# Takes a screenshot for docs/, on an X server of its own:
#   race           docs/screenshot.png: a race with the spider awake
#   configuration  docs/configuration_during_race.png: the configuration
#                  panel opened during such a race, the fly choices and
#                  the locked races setting greyed, the awake spider red
#   tools/take_screenshot.sh <build folder> [race|configuration] [seconds into the race]
source "$(dirname "$0")/../scripts/strict.sh"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)" shot="${2:-race}" into="${3:-0.8}"
case "$shot" in
  race) out="$root/docs/screenshot.png" ;;
  configuration) out="$root/docs/configuration_during_race.png" ;;
  *) echo "usage: $0 <build folder> [race|configuration] [seconds]" >&2; exit 2 ;;
esac
work="$(mktemp -d)"
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
# shellcheck source=../scripts/x_server.sh
source "$root/scripts/x_server.sh"
start_x_server
pids+=("$x_server_pid")
printf 'ANNE\r\nBEN\r\n' > "$work/flies.pgk"
: > "$work/flies.pkg"
(cd "$work" && exec "$build/tollivane") &
pids+=($!)
window="$(xdotool search --sync --onlyvisible --name "^Top Score is " | head -n 1)"
xdotool windowfocus --sync "$window"
eval "$(xdotool getwindowgeometry --shell "$window")"
client() { xdotool mousemove "$((X + 3 + $1))" "$((Y + 22 + $2))" click 1; sleep 0.4; }
xdotool key alt+c; sleep 0.4
client 146 491 # wake the spider
client 690 257 # OK, which locks the races setting
xdotool key alt+s
[ "$shot" = configuration ] && xdotool key alt+c
sleep "$into"
"$build/tools/grab_screen" "$out" "$X" "$Y" "$WIDTH" "$HEIGHT"
echo "Saved ${out#"$root/"}"
