# Sourced by every script that needs an X server of its own.
#
#   start_x_server [log file [Xvfb option...]]
# Starts a private Xvfb whose display number the server picks itself
# (-displayfd), so that it never takes a display another session may be using
# and it is ready once the number arrives. Exports DISPLAY and sets
# x_server_pid; the caller stops it with kill "$x_server_pid". Returns 1, with
# the reason on stderr, when no server came up within 10 s.
# The options default to -noreset: a server resets when its last client
# leaves, and a client that connects meanwhile fails, so a script's short
# clients (xdotool looking for the window) would reset it under a game that
# is starting.
start_x_server() {
  local given="${1:-}" log="${1:-/dev/null}" fifo display=""
  shift || true
  [ $# -gt 0 ] || set -- -noreset
  fifo="$(mktemp -u)"
  mkfifo -m 600 "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp "$@" 3>"$fifo" >/dev/null 2>"$log" &
  x_server_pid=$!
  read -r -t 10 display <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$display" ]; then
    echo "Xvfb did not start${given:+: $(cat "$log")}" >&2
    return 1
  fi
  export DISPLAY=":$display"
}

#   wait_for_game_window [PID [SECONDS]]
# Prints the id of the game's window once it shows on the display: the window
# of process PID when one is given (returning 1 at once when that process has
# ended), else the one whose caption begins "Top Score is ". Returns 1 when
# none shows within SECONDS, 10 by default.
wait_for_game_window() {
  local pid="${1:-}" window
  for _ in $(seq $((${2:-10} * 10))); do
    if [ -n "$pid" ]; then
      window="$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)"
      [ -n "$window" ] || kill -0 "$pid" 2>/dev/null || return 1
    else
      window="$(xdotool search --onlyvisible --name "^Top Score is " 2>/dev/null | head -n 1 || true)"
    fi
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  return 1
}
