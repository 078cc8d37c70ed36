#!/usr/bin/env bash
# A game heard through the real Orca screen reader: on an X server, a
# session bus and a sound server of the test's own, Orca is started as a
# desktop starts it (the accessibility bus's ScreenReaderEnabled set, nothing
# forced on in the game), the game is played with the keyboard alone
# (play_by_ear.py), and what Orca spoke, read from its debug file's
# "SPEECH OUTPUT" lines, is checked against what the window showed.
#   hear_a_game.sh <tollivane>
# Exits 77 (skipped), with the reason, where Orca, the accessibility bus or
# a sound server cannot be started.
source "$(dirname "$0")/../../scripts/strict.sh"
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
launcher=/usr/libexec/at-spi-bus-launcher
skip() { echo "SKIP: $*"; exit 77; }
for tool in orca speech-dispatcher pulseaudio dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || skip "no $tool"
done
[ -x "$launcher" ] || skip "no AT-SPI bus launcher"
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || skip "no python3-pyatspi"

# Orca, speech-dispatcher and the sound server keep their settings and
# sockets here, also when run as root.
work="$(mktemp -d)"
mkdir -m 700 "$work/runtime" "$work/home"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config" \
  XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache" \
  PULSE_SERVER="unix:$work/runtime/pulse/native"
unset QT_QPA_PLATFORM QT_LINUX_ACCESSIBILITY_ALWAYS_ON
x_server_pid="" pulse_pid=""
cleanup() {
  for pid in "$pulse_pid" "$x_server_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Orca will not start beside another Orca of the same user, and its
# --replace kills every other one: it runs in a process-id namespace of its
# own, where it sees no other, and the speech server it starts there ends
# with it. Root makes one; another user makes it inside a user namespace
# that keeps the user's id.
own_pids=(unshare --pid --fork --mount-proc)
if ! "${own_pids[@]}" true 2>/dev/null; then
  own_pids=(unshare --user --map-current-user --pid --fork --mount-proc)
  "${own_pids[@]}" true 2>/dev/null ||
    skip "no process-id namespace can be made here for an Orca of the test's own"
fi

# Speech waits for a sound server; this one plays into a null sink.
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
  -L "module-native-protocol-unix auth-anonymous=1" -L "module-null-sink sink_name=null" \
  >"$work/pulse.log" 2>&1 &
pulse_pid=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || skip "no sound server can be started here: $(tail -n 3 "$work/pulse.log")"

# shellcheck source=../../scripts/x_server.sh
source "$here/../../scripts/x_server.sh"
start_x_server "$work/xvfb.log" || { echo "FAIL: no X server"; exit 1; }
# Lists already there, so that no start-up report waits for an answer.
touch "$work/flies.pkg" "$work/flies.pgk"

# shellcheck disable=SC2016 # expanded by the inner shell
dbus-run-session -- bash -c '
  set -euo pipefail
  launcher=$1 work=$2 game=$3 here=$4
  shift 4
  "$launcher" --launch-immediately >"$work/bus.log" 2>&1 &
  bus=$!
  a11y() { dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus "$@"; }
  for _ in $(seq 50); do a11y org.a11y.Bus.GetAddress >/dev/null 2>&1 && break; sleep 0.1; done
  # What a desktop sets when the player turns the screen reader on.
  a11y org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true \
    >/dev/null || { kill "$bus"; echo "SKIP: the accessibility bus did not start: $(cat "$work/bus.log")"; exit 77; }
  "$@" orca --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
  namespace=$!
  orca=""
  for _ in $(seq 50); do
    orca="$(cat "/proc/$namespace/task/$namespace/children" 2>/dev/null || true)"
    orca="${orca%% *}"
    [ -n "$orca" ] && break
    sleep 0.1
  done
  for _ in $(seq 100); do [ -s "$work/orca.log" ] && break; sleep 0.2; done
  sleep 2
  if [ -z "$orca" ] || ! kill -0 "$orca" 2>/dev/null || [ ! -s "$work/orca.log" ]; then
    kill "$namespace" "$bus" 2>/dev/null || true
    echo "SKIP: Orca did not start: $(tail -n 5 "$work/orca.out")"
    exit 77
  fi
  (cd "$work" && exec "$game") >"$work/game.log" 2>&1 &
  game=$!
  source "$here/../../scripts/x_server.sh"
  status=0
  if window="$(wait_for_game_window)"; then
    xdotool windowfocus --sync "$window"
    /usr/bin/python3 "$here/play_by_ear.py" play "$work/shown.json" || status=$?
  else
    echo "FAIL: the window did not open: $(cat "$work/game.log")"
    status=1
  fi
  kill -TERM "$game"
  wait "$game" || { echo "FAIL: the game did not end cleanly"; status=1; }
  # Orca writes the rest of its debug file as it stops; one that a loaded
  # machine keeps busy past 30 s is ended, and what it wrote is checked.
  kill -TERM "$orca"
  for _ in $(seq 300); do kill -0 "$namespace" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$orca" 2>/dev/null || true
  wait "$namespace" || true
  kill "$bus" 2>/dev/null || true
  [ "$status" -eq 0 ] || exit "$status"
  /usr/bin/python3 "$here/play_by_ear.py" check "$work/orca.log" "$work/shown.json"
' _ "$launcher" "$work" "$game" "$here" "${own_pids[@]}" 2> >(grep -v "Failed to set fd limit" >&2)
echo "Orca heard the race, the values, the help, the stored name and the configuration."
