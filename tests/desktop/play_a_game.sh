#!/usr/bin/env bash
# Plays a whole game on a real X server as a person would, with the keyboard
# and the mouse, then starts the game again and checks that the board, the
# games list and the names are still there.
#   play_a_game.sh <tollivane> <grab_screen> <the build's board folder> <shots folder>
source "$(dirname "$0")/../../scripts/strict.sh"
game="$1" grab="$2" board="$3" shots="$4"
# shellcheck source=../../scripts/x_server.sh
source "$(dirname "$0")/../../scripts/x_server.sh"
mkdir -p "$shots" "$board"

work="$(mktemp -d)"
# The board folder is the build's own, where a player of this build may have
# left a board: it waits in a folder of the build while the test plays, and
# a run cut short (a timeout kills the script) leaves it there for the next
# run to put back first.
kept="$(dirname "$shots")/board-kept-by-tests"
put_back_kept_board() {
  [ -d "$kept" ] || return 0
  find "$board" -maxdepth 1 -iname 'fq33.*' -delete
  find "$kept" -mindepth 1 -maxdepth 1 -exec mv {} "$board/" \;
  rmdir "$kept"
}
put_back_kept_board
mkdir "$kept"
find "$board" -maxdepth 1 -iname 'fq33.*' -exec mv {} "$kept/" \;
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "${x_server_pid:-}" ] && kill "$x_server_pid" 2>/dev/null || true
  put_back_kept_board
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_x_server || fail "no X server"

# The client area starts below the window's frame and caption bar.
frame=3 bar=22
# Any message box the game shows is captioned with its title alone.
boxes() { xdotool search --onlyvisible --name "^Tollivane$" 2>/dev/null || true; }
answer_boxes() {
  local box
  for box in $(boxes); do xdotool windowfocus --sync "$box" key Return; sleep 0.3; done
}
# Starts the game and waits for its window; the number of message boxes
# answered on the way (a first run reports its two missing lists) is in $answered.
start_game() {
  (cd "$work" && exec "$game") &
  game_pid=$!
  answered=0 window=""
  for _ in $(seq 100); do
    if [ -n "$(boxes)" ]; then answer_boxes; answered=$((answered + 1)); fi
    window="$(xdotool search --onlyvisible --name "^Top Score is " 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "the game's window did not open"
  xdotool windowfocus --sync "$window"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  origin_x=$((X + frame)) origin_y=$((Y + bar))
  sleep 1 # a slow build (the sanitizers' one) is still painting its first frame
}
colour_at() { "$grab" --colour "$((origin_x + $1))" "$((origin_y + $2))"; }
press() { xdotool key "$1"; sleep 0.4; }
click_at() { xdotool mousemove "$((origin_x + $1))" "$((origin_y + $2))" click 1; sleep 0.3; }
stop_game() {
  kill -TERM "$game_pid"
  wait "$game_pid" || fail "the game did not end cleanly on SIGTERM"
  game_pid=""
}

start_game
# The names: typed into the two boxes, stored when each box is left.
click_at 356 624
xdotool type --delay 100 "anne"
sleep 0.3
xdotool key Tab
sleep 0.3
xdotool type --delay 100 "ben"
sleep 0.3
xdotool key Tab
sleep 0.5

for race in $(seq 10); do
  xdotool key alt+s
  sleep 2.5
  [ "$race" -eq 5 ] && "$grab" "$shots/race.png" "$X" "$Y" 902 713
  xdotool key alt+r
  sleep 0.5
done

# The Game Over message is a box of its own: answer it.
sleep 0.5
[ -n "$(boxes)" ] || fail "no Game Over message"
answer_boxes
xdotool windowfocus --sync "$window"
source "$(dirname "$0")/check_panels.sh"
# Player 1's points label takes 3000 points a click: no draw is possible after it.
click_at 368 20
"$grab" "$shots/board.png" "$X" "$Y" 902 713
click_at 456 498 # UpDate
sleep 0.5
stop_game

[ "$(wc -l < "$work/flies.pkg")" -eq 1 ] || fail "the games list does not hold one record"
grep -Eq "(ANNE|BEN) .*pts  beat" "$work/flies.pkg" || fail "the record line is not there: $(cat "$work/flies.pkg")"
board_file="$(find "$board" -maxdepth 1 -iname 'fq33.ini' | head -n 1)"
grep -Eqi "^name1=(ANNE|BEN)" "$board_file" || fail "the board does not show the winner"
names="$(tr -d '\r' < "$work/flies.pgk")"
grep -qx "ANNE" <<<"$names" && grep -qx "BEN" <<<"$names" || fail "the names were not stored"
mkdir "$work/after-first-run"
cp "$work/flies.pkg" "$work/flies.pgk" "$work/after-first-run/"

# A second run reads everything back.
start_game
[ "$answered" -eq 0 ] || fail "the second run reported a problem at start-up"
winner="$(sed -n 's/^[Nn]ame1=//p' "$board_file" | tr -d '\r')"
title="$(xdotool getwindowname "$window")"
case "$title" in
  "Top Score is "*" by $winner - Spider is Sleeping") ;;
  *) fail "the caption line does not show the board: $title" ;;
esac
xdotool key alt+g
sleep 0.5
"$grab" "$shots/games.png" "$X" "$Y" 902 713
stop_game
cmp -s "$work/flies.pkg" "$work/after-first-run/flies.pkg" || fail "the games list changed on the second run"
cmp -s "$work/flies.pgk" "$work/after-first-run/flies.pgk" || fail "the names changed on the second run"
echo "A whole game played and recorded; everything read back after a restart."
