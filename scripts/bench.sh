#!/usr/bin/env bash
# Sets up, builds the benchmark in Release into build-bench/ and runs it under
# its own Xvfb display; prints the table (Markdown) with the machine it ran on.
# Arguments go to tollivane-bench (--runs N, --race-runs N, --list-runs N,
# --races N, --tick-races N, --length-races N, --idle-ms N, --compare PROGRAM).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOLLIVANE_SETTINGS_DIR="$build/board" >/dev/null
cmake --build "$build" --target tollivane-bench -j "$(nproc)" >&2 # the table alone on stdout
mkdir -p "$build/board"

# A display of our own, its number chosen by the server, so that the first
# painted frame is a real one.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
read -r -t 10 -u "$fd" display

echo "Machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1); load before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$build/tollivane-bench" \
  --note "Xvfb 1280x1024x24" "$@"
echo "Load after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
