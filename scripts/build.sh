#!/usr/bin/env bash
# Sets up the machine, then configures and builds into build/.
source "$(dirname "$0")/strict.sh"
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
# A build run from its own folder keeps its board beside it, not machine-wide.
cmake -S "$root" -B "$root/build" -DTOLLIVANE_SETTINGS_DIR="$root/build/board" "$@" >/dev/null
cmake --build "$root/build" -j "$(nproc)"
mkdir -p "$root/build/board"
