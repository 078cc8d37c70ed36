#!/usr/bin/env bash
# Sets up, builds and starts the game. The game keeps its lists in the folder
# it is started from.
source "$(dirname "$0")/strict.sh"
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
exec "$root/build/tollivane"
