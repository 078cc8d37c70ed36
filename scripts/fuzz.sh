#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs each one from its seed
# corpus for a bounded time. Any crash, leak, sanitizer report or broken
# check fails the run; the input that did it is left in build-fuzz/.
#   scripts/fuzz.sh [seconds per target, default 20]
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/strict.sh"
seconds="${1:-20}"
bash "$root/scripts/setup.sh"

# libFuzzer comes with clang's run-time libraries, which apt only recommends.
source "$root/scripts/packages.sh"
install_missing_packages clang libclang-rt-dev llvm

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DTOLLIVANE_FUZZ=ON \
  -DTOLLIVANE_SETTINGS_DIR="$build/board" >/dev/null
cmake --build "$build" --target fuzz_targets -j "$(nproc)"

for seeds in "$root"/fuzz/corpus/*/; do
  target="$(basename "$seeds")"
  # New inputs go to a work folder; the seeds in the tree stay as they are.
  work="$build/corpus/$target"
  mkdir -p "$work"
  echo "== fuzz_$target, $seconds s"
  log="$build/fuzz_$target.log"
  if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -print_final_stats=1 -artifact_prefix="$build/crash-$target-" "$work" "$seeds" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$target failed: the input is in $build/crash-$target-*"
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log"
done
echo "fuzz: every target ran $seconds s without a crash"
