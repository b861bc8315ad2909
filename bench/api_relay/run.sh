#!/bin/sh
# Builds and runs the relay benchmark against a test-flavour build directory
# (default build-bench, configured here when missing). Not part of CI.
#   bench/api_relay/run.sh [build-dir] [runs, default 15] [requests per run, default 1000]
# The relay and plain libcurl reusing one connection run in turn, one process
# each, the order swapped every run; the ratios (wall time, and the process's
# own processor time) are taken pair by pair.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-15}
requests=${3:-1000}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DSORVANTA_FLAVOR=test -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target sorvanta_app
port=$(sed -n 's/^SORVANTA_LOOPBACK_PORT:STRING=//p' "$build/CMakeCache.txt")
node "$root/tests/fake-service/daemon.js" start --port "$port" --control-port $((port + 1)) \
  --ca-dir "$build/fake-service-ca" --pid-file "$build/bench-fake-service.pid"
trap 'node "$root/tests/fake-service/daemon.js" stop --pid-file "$build/bench-fake-service.pid"' EXIT

assets=""
[ -f "$build/web/libsorvanta_assets.a" ] && assets="$build/web/libsorvanta_assets.a"
c++ -std=c++20 -O2 -o "$build/relay_bench" "$root/bench/api_relay/relay_bench.cpp" \
  -I"$root/src" -I"$root/tests/native" -I"$build/generated" ${LDFLAGS:-} \
  -DSORVANTA_FAKE_SERVICE_DIR="\"$root/tests/fake-service\"" \
  -DSORVANTA_FAKE_SERVICE_CA_DIR="\"$build/fake-service-ca\"" \
  -DSORVANTA_FAKE_SERVICE_CONTROL_PORT=$((port + 1)) \
  $(for l in app account files updater shell service core; do printf "%s " "$build/src/libsorvanta_$l.a"; done)$assets \
  $(pkg-config --libs libcurl icu-uc icu-i18n libbrotlidec libsodium libjpeg libpng libwebp \
    libwebpdemux zlib) -lpthread

# One side's run: "wall cpu", milliseconds per request.
side() {
  "$build/relay_bench" "$1" "$requests" |
    sed -n 's/.*ms_per_request=\([0-9.]*\) cpu_ms_per_request=\([0-9.]*\)/\1 \2/p'
}
pairs=""
run=1
while [ "$run" -le "$runs" ]; do
  if [ $((run % 2)) -eq 1 ]; then relay=$(side relay); plain=$(side curl)
  else plain=$(side curl); relay=$(side relay); fi
  echo "run $run: relay $relay, plain libcurl (kept connection) $plain (wall, cpu ms/request)"
  pairs="$pairs$relay $plain
"
  run=$((run + 1))
done
printf '%s' "$pairs" | awk -v n="$requests" '
  { rw[NR] = $1; rc[NR] = $2; pw[NR] = $3; pc[NR] = $4; wr[NR] = $1 / $3; cr[NR] = $2 / $4 }
  function median(a, k,   i, j, t) {
    for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
  }
  END {
    printf "medians over %d runs of %d requests (ms/request): relay wall %.4f cpu %.4f, plain libcurl wall %.4f cpu %.4f\n",
      NR, n, median(rw, NR), median(rc, NR), median(pw, NR), median(pc, NR)
    printf "ratio relay/libcurl, pair by pair: wall %.2f, cpu %.2f\n", median(wr, NR), median(cr, NR)
  }'
"$build/relay_bench" concurrent
