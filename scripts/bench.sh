#!/usr/bin/env bash
# Sets up, builds the benchmark in Release into build-bench/ and runs it under
# its own Xvfb display; prints the table (Markdown) with the machine it ran on.
# Arguments go to tollivane-bench (--runs N, --races N, --tick-races N, --idle-ms N).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build-bench"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOLLIVANE_SETTINGS_DIR="$build/board" >/dev/null
cmake --build "$build" --target tollivane-bench -j "$(nproc)" >&2 # the table alone on stdout
mkdir -p "$build/board"

# A display of our own, so that the first painted frame is a real one.
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done

echo "Machine: $(nproc) cores, $(lscpu | sed -n 's/^Model name: *//p' | head -n 1)"
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$build/tollivane-bench" \
  --note "Xvfb 1280x1024x24" "$@"
