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
cmake --build "$build" --target sorvanta_shell sorvanta_assets
c++ -std=c++20 -O2 -o "$build/asset_decode_bench" "$root/bench/assets/asset_decode.cpp" \
  -I"$root/src" -I"$build/generated" \
  "$build/src/libsorvanta_shell.a" "$build/src/libsorvanta_core.a" "$build/web/libsorvanta_assets.a" \
  $(pkg-config --libs libbrotlidec libsodium)
"$build/asset_decode_bench"
