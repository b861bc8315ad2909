#!/usr/bin/env bash
# Start-up to first page paint and resident memory of the program (test
# flavour, which WebKitWebDriver can drive) against a minimal WebKitGTK window
# loading the same built page from disk. Runs on a virtual screen in a private
# D-Bus session with an unlocked throw-away keyring. Not part of CI.
#   bench/startup/run.sh [build-dir] [runs]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
root="$SORVANTA_ROOT"
build="${1:-$root/build-bench}"
runs="${2:-7}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DSORVANTA_FLAVOR=test -DCMAKE_BUILD_TYPE=Release
fi
cmake -S "$root" -B "$build" -DSORVANTA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target sorvanta-studio || [ -x "$build/src/sorvanta-studio" ]
cmake --build "$build" --target minimal_window
work="$build/bench-startup"
rm -rf "$work"
mkdir -p "$work"
with_private_keyring "$work/home" throwaway xvfb-run -a -s "-screen 0 1920x1080x24" \
  node "$root/bench/startup/startup.mjs" "$build/src/sorvanta-studio" "$build/bench/minimal_window" \
  "$build/web-dist" "$work" "$runs"
