#!/bin/sh
# Asset lookup plus Brotli decode per embedded asset against a plain copy of
# the decoded bytes (medians of 31 runs). Uses a configured build directory
# (default build-bench, configured here when missing). Not part of CI.
#   bench/assets/run.sh [build-dir]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-bench}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DSORVANTA_FLAVOR=test -DCMAKE_BUILD_TYPE=Release
fi
cmake -S "$root" -B "$build" -DSORVANTA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target asset_decode_bench
"$build/bench/asset_decode_bench"
