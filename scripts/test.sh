#!/usr/bin/env bash
# Sets up, builds and runs every test suite.
source "$(dirname "$0")/strict.sh"
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure -j "$(nproc)"
