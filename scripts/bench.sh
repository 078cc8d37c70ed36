#!/usr/bin/env bash
# Sets up, builds the benchmark in Release into build-bench/ and runs it under
# its own Xvfb display; prints the table (Markdown) with the machine it ran on.
# Arguments go to tollivane-bench (--runs N, --race-runs N, --list-runs N,
# --races N, --tick-races N, --length-races N, --idle-ms N, --compare PROGRAM).
source "$(dirname "$0")/strict.sh"
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOLLIVANE_SETTINGS_DIR="$build/board" >/dev/null
cmake --build "$build" --target tollivane-bench -j "$(nproc)" >&2 # the table alone on stdout
mkdir -p "$build/board"

# A display of our own, so that the first painted frame is a real one.
# shellcheck source=x_server.sh
source "$root/scripts/x_server.sh"
trap 'kill "${x_server_pid:-}" 2>/dev/null || true' EXIT
start_x_server

echo "Machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1); load before the run: $(cut -d' ' -f1-3 /proc/loadavg)"
QT_QPA_PLATFORM=xcb "$build/tollivane-bench" \
  --note "Xvfb 1280x1024x24" "$@"
echo "Load after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
