#!/usr/bin/env bash
# Builds the game and its tests once more with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs every suite. Any
# report fails the run.
source "$(dirname "$0")/strict.sh"
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
build="$root/build-sanitize"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
  -DTOLLIVANE_SETTINGS_DIR="$build/board" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_C_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$(nproc)"
mkdir -p "$build/board"
# Strict string checks flag libxkbcommon-x11, which strndup()s an X server
# reply that has no terminating NUL (as strndup allows): the system's code,
# met by every game started on an X display, not ours.
asan_supp="$build/asan.supp"
echo "interceptor_via_lib:libxkbcommon-x11.so" >"$asan_supp"
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:suppressions=$asan_supp"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$build"
# The Debian package is built and checked once, by scripts/test.sh. Orca
# waits for the game's answers with time limits that a game slowed by the
# sanitizers misses; its test runs in scripts/test.sh, and the accessible
# interfaces it reads run here in their own suites and the AT-SPI test.
ctest --output-on-failure -j "$(nproc)" -LE package -E '^desktop_orca$'
