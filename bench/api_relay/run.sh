#!/bin/sh
# Builds and runs the relay benchmark against a test-flavour build directory
# (default build-bench, configured here when missing). Not part of CI.
#   bench/api_relay/run.sh [build-dir] [runs, default 15] [requests per run, default 1000] [series]
# With "series" each request reads the detail of a seeded series of 30 episodes
# × 100 shots (about 1.2 MB) instead of the profile.
# The relay through the command function (as the page's requests go), the
# relay's call alone and plain libcurl reusing one connection run in turn, one
# process each, the order reversed every run; the ratios (wall time, and the
# process's own processor time) are taken run by run.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-15}
requests=${3:-1000}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DSORVANTA_FLAVOR=test -DCMAKE_BUILD_TYPE=Release
fi
cmake -S "$root" -B "$build" -DSORVANTA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target relay_bench
port=$(sed -n 's/^SORVANTA_LOOPBACK_PORT:STRING=//p' "$build/CMakeCache.txt")
node "$root/tests/fake-service/daemon.js" start --port "$port" --control-port $((port + 1)) \
  --ca-dir "$build/fake-service-ca" --pid-file "$build/bench-fake-service.pid"
trap 'node "$root/tests/fake-service/daemon.js" stop --pid-file "$build/bench-fake-service.pid"' EXIT
path=""
if [ "${4:-}" = series ]; then
  id=$(curl -sf -X POST "http://127.0.0.1:$((port + 1))/projects" \
    -d '{"episodes":30,"shots":100,"title":"Relay"}' | sed 's/[^0-9]//g')
  path="v1/tobrel/drama/project/$id"
fi

# One side's run: "wall cpu", milliseconds per request.
side() {
  "$build/bench/relay_bench" "$1" "$requests" $path |
    sed -n 's/.*ms_per_request=\([0-9.]*\) cpu_ms_per_request=\([0-9.]*\)/\1 \2/p'
}
rows=""
run=1
while [ "$run" -le "$runs" ]; do
  if [ $((run % 2)) -eq 1 ]; then command=$(side command); relay=$(side relay); plain=$(side curl)
  else plain=$(side curl); relay=$(side relay); command=$(side command); fi
  echo "run $run: through the command function $command, the relay's call alone $relay," \
    "plain libcurl (kept connection) $plain (wall, cpu ms/request)"
  rows="$rows$command $relay $plain
"
  run=$((run + 1))
done
printf '%s' "$rows" | awk -v n="$requests" '
  {
    cw[NR] = $1; cc[NR] = $2; rw[NR] = $3; rc[NR] = $4; pw[NR] = $5; pc[NR] = $6
    cpw[NR] = $1 / $5; cpc[NR] = $2 / $6; rpw[NR] = $3 / $5; rpc[NR] = $4 / $6
    crw[NR] = $1 / $3; crc[NR] = $2 / $4
  }
  function median(a, k,   i, j, t) {
    for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
    return k % 2 ? a[(k + 1) / 2] : (a[k / 2] + a[k / 2 + 1]) / 2
  }
  END {
    printf "medians over %d runs of %d requests (ms/request, wall / cpu): command %.4f / %.4f, relay call %.4f / %.4f, plain libcurl %.4f / %.4f\n",
      NR, n, median(cw, NR), median(cc, NR), median(rw, NR), median(rc, NR), median(pw, NR), median(pc, NR)
    printf "ratios run by run (wall / cpu): command/libcurl %.2f / %.2f, relay call/libcurl %.2f / %.2f, command/relay call %.2f / %.2f\n",
      median(cpw, NR), median(cpc, NR), median(rpw, NR), median(rpc, NR), median(crw, NR), median(crc, NR)
  }'
"$build/bench/relay_bench" concurrent
