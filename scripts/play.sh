#!/usr/bin/env bash
# Sets up, builds and starts the game. The game keeps its lists in the folder
# it is started from.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
exec "$root/build/tollivane"
