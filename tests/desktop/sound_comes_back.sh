#!/usr/bin/env bash
# Sound that comes back: the game is started before any sound server, one
# is started later, then stopped and started again while the game runs; a
# cue played after each start is heard (recorded from the server's null
# sink). The server is the test's own, in a runtime folder of its own.
#   sound_comes_back.sh <tollivane>
# Exits 77 (skipped) where no PulseAudio server can be started.
source "$(dirname "$0")/../../scripts/strict.sh"
game="$1"

work="$(mktemp -d)"
runtime="$work/runtime"
mkdir -m 700 "$runtime"
x_server_pid="" game_pid="" pulse_pid="" rec_pid=""
cleanup() {
  for pid in "$rec_pid" "$game_pid" "$pulse_pid" "$x_server_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Everything that talks to the server finds it here and nowhere else.
export XDG_RUNTIME_DIR="$runtime" PULSE_SERVER="unix:$runtime/pulse/native"
start_server() {
  HOME="$work" pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
    -L "module-native-protocol-unix auth-anonymous=1" -L "module-null-sink sink_name=null" \
    >>"$work/pulse.log" 2>&1 &
  pulse_pid=$!
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}
stop_server() {
  kill "$pulse_pid"
  wait "$pulse_pid" 2>/dev/null || true
  pulse_pid=""
}
# Presses Reset, whose cue plays, while the null sink's output is recorded;
# says whether anything but silence was recorded.
cue_is_heard() {
  parec -d null.monitor --raw --format=s16le --channels=1 --rate=11025 >"$work/heard.raw" &
  rec_pid=$!
  sleep 0.5
  xdotool key alt+r
  sleep 1.5
  kill "$rec_pid"
  wait "$rec_pid" 2>/dev/null || true
  rec_pid=""
  od -An -v -td2 -w2 "$work/heard.raw" |
    awk '{ v = $1 < 0 ? -$1 : $1; if (v > loudest) loudest = v } END { exit !(loudest > 256) }'
}

if ! start_server; then
  echo "SKIP: no PulseAudio server can be started here: $(tail -n 3 "$work/pulse.log")"
  exit 77
fi
stop_server

# shellcheck source=../../scripts/x_server.sh
source "$(dirname "$0")/../../scripts/x_server.sh"
start_x_server "$work/xvfb.log" || fail "no X server"
unset QT_QPA_PLATFORM

# Lists already there, so that no start-up report waits for an answer.
touch "$work/flies.pkg" "$work/flies.pgk"
(cd "$work" && exec "$game") 2>"$work/game.log" &
game_pid=$!
window="$(wait_for_game_window)" || fail "the game's window did not open: $(cat "$work/game.log")"
xdotool windowfocus --sync "$window"

# A cue with no server at all; the server is looked for again a second later.
xdotool key alt+r
sleep 1
kill -0 "$game_pid" || fail "the game ended when a cue had no server"

start_server || fail "the server did not start"
cue_is_heard || fail "a cue after the server started late was not heard"

stop_server
xdotool key alt+r # the server has gone
sleep 1
kill -0 "$game_pid" || fail "the game ended when its server went away"
start_server || fail "the server did not start again"
cue_is_heard || fail "a cue after the server restarted was not heard"

kill -TERM "$game_pid"
wait "$game_pid" || fail "the game did not end cleanly"
game_pid=""
echo "Cues are heard after the server started late and after it restarted."
