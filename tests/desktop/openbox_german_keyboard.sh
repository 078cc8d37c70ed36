#!/usr/bin/env bash
# The game on a desktop as players have it: a real window manager (openbox)
# and a German keyboard. The window rolls up and down, at its first place
# and after a drag, keeping its place and its width both ways and its full
# size rolled down; a name box takes ß, AltGr's @ and €, and Alt with a
# letter types nothing into any box.
#   openbox_german_keyboard.sh <tollivane>
source "$(dirname "$0")/../../scripts/strict.sh"
game="$1"

work="$(mktemp -d)"
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# shellcheck source=../../scripts/x_server.sh
source "$(dirname "$0")/../../scripts/x_server.sh"
start_x_server || fail "no X server"
pids+=("$x_server_pid")
openbox >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break; sleep 0.1; done

# Lists in place, so that start-up reports nothing.
printf 'ANNE\r\n' > "$work/flies.pgk"
: > "$work/flies.pkg"
setxkbmap de
(cd "$work" && exec "$game") &
game_pid=$!
pids+=("$game_pid")
window="$(wait_for_game_window)" || fail "the game's window did not open"
sleep 0.5

geometry() { xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
# A double click on the caption, away from the bar's buttons; then the
# window's geometry once its height is the given one (or after 5 s).
double_click_bar() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove "$((X + 200))" "$((Y + 10))"
  sleep 0.2
  xdotool click --repeat 2 --delay 80 1
  for _ in $(seq 50); do
    eval "$(geometry)"
    [ "$HEIGHT" -eq "$1" ] && break
    sleep 0.1
  done
  sleep 0.3 # a late move by the window manager would show now
}
# Frame 3 + caption bar 18 + its line 1 + frame 3.
rolled_height=25 full_height=713 width=902

roll_up_and_down() {
  local at="$1" start up down
  start="$(geometry)"
  eval "$start"
  [ "$WIDTH" -eq "$width" ] && [ "$HEIGHT" -eq "$full_height" ] || fail "$at: the window is $WIDTH x $HEIGHT"
  local x="$X" y="$Y"
  double_click_bar "$rolled_height"
  up="$(geometry)"
  eval "$up"
  [ "$X,$Y" = "$x,$y" ] || fail "$at: rolling up moved the window from $x,$y to $X,$Y"
  [ "$WIDTH" -eq "$width" ] && [ "$HEIGHT" -eq "$rolled_height" ] || fail "$at: rolled up, the window is $WIDTH x $HEIGHT"
  double_click_bar "$full_height"
  down="$(geometry)"
  [ "$down" = "$start" ] || fail "$at: rolled down, the window is at $down, not $start"
}

roll_up_and_down "first place"

# Dragged by its caption bar, the window manager moves it.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove "$((X + 200))" "$((Y + 10))" mousedown 1
for step in 1 2 3 4 5; do
  xdotool mousemove "$((X + 200 + 20 * step))" "$((Y + 10 + 12 * step))"
  sleep 0.05
done
xdotool mouseup 1
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y" != "189,155" ] || fail "the drag did not move the window"
roll_up_and_down "after a drag"

# Player 1's name box, emptied and typed into; leaving it stores the name.
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool windowfocus --sync "$window"
xdotool mousemove "$((X + 3 + 356))" "$((Y + 22 + 624))" click 1
sleep 0.3
xdotool key ctrl+a BackSpace
xdotool type --delay 80 'zß@€'
xdotool key alt+r alt+x Tab
sleep 0.5

# Alt with a letter types nothing into any box, the stored-names box
# included; Board and Reset are disabled at start, so Alt+B and Alt+R do
# nothing at all. What each box then holds is read through the clipboard.
for box in "player 1's name:356:624" "player 2's name:500:624" "stored names:520:662"; do
  IFS=: read -r what x y <<<"$box"
  xdotool mousemove "$((X + 3 + x))" "$((Y + 22 + y))" click 1
  sleep 0.3
  xdotool key ctrl+a BackSpace
  xdotool type --delay 80 'k'
  xdotool key alt+b alt+r alt+k
  xdotool type --delay 80 'l'
  xdotool key ctrl+a ctrl+c
  sleep 0.3
  held="$(xclip -o -selection clipboard 2>/dev/null || true)"
  [ "${held^^}" = KL ] || fail "Alt typed into the $what box: it holds '$held'"
  xdotool key Escape
done
kill -TERM "$game_pid"
wait "$game_pid" || fail "the game did not end cleanly on SIGTERM"
grep -qx $'ZSS@€\r' "$work/flies.pgk" || fail "the typed name was stored as: $(sed -n 2p "$work/flies.pgk" | od -c | head -n 2)"
echo "Rolled up and down under openbox, keeping its place and size; a German keyboard types the name."
