#!/usr/bin/env bash
# Updater benchmarks against public tools, on a test build directory:
#  1. download of a 200 MiB package from the fake update host: the updater's
#     code against curl (throughput ratio) and its peak memory (it holds the
#     package in memory, so the peak should stay near the package size);
#  2. verification of that package: the updater's check against `minisign -V`,
#     each a whole process that reads the file itself block by block (the
#     updater's call takes the package whole, so its process appends each block
#     to the package as the download does); and the call alone, timed inside
#     the updater's process once the package is in memory.
# The two sides of each pair run in turn, the order swapped each run; every
# run is printed, then the median of the ratios taken pair by pair.
#
#   bench/updater/run.sh [build dir, default build-test] [runs, default 5]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build-test}" && pwd)
runs=${2:-5}
settings="$build/generated/core/build_settings.h"
port=$(sed -n 's/^#define SORVANTA_LOOPBACK_PORT \([0-9]*\)$/\1/p' "$settings")
[ "${port:-0}" -gt 0 ] || { echo "a test or demo build is needed" >&2; exit 1; }
# Any free control port: the one after the service's may be another checkout's service port.
control_port=$(node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); });')
control="http://127.0.0.1:$control_port"
work=$(mktemp -d)
trap 'node "$root/tests/fake-service/daemon.js" stop --pid-file "$work/service.pid" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

size=$((200 * 1024 * 1024))
name="Sorvanta-Studio-9.0.0-build1-x64-setup.exe"
url="https://updates.veltrop.test/sorvanta/releases/$name"

cmake -S "$root" -B "$build" -DSORVANTA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target updater_bench >/dev/null

node "$root/tests/fake-service/daemon.js" start --port "$port" --control-port "$control_port" \
  --ca-dir "$build/fake-service-ca" --pid-file "$work/service.pid"
curl -sf -X POST "$control/reset" -d '{}' >/dev/null
curl -sf -X POST "$control/updates/release" \
  -d "{\"version\":\"9.0.0\",\"name\":\"$name\",\"size\":$size,\"signature\":\"-\"}" >/dev/null

curl_run() {
  curl -sf --cacert "$build/fake-service-ca/ca.pem" --connect-to "::127.0.0.1:$port" --noproxy '*' \
    -H 'accept-encoding: identity' -o "$1" -w '%{time_total}\n' "$url"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "download of $((size / 1048576)) MiB, $runs runs each, in turn (order swapped each run)"
: >"$work/download-ratios.txt"
for run in $(seq "$runs"); do
  if [ $((run % 2)) -eq 1 ]; then
    c=$(curl_run /dev/null)
    /usr/bin/time -v "$build/bench/updater_bench" download "$url" >"$work/ours.txt" 2>"$work/time.txt"
  else
    /usr/bin/time -v "$build/bench/updater_bench" download "$url" >"$work/ours.txt" 2>"$work/time.txt"
    c=$(curl_run /dev/null)
  fi
  ours=$(sed -n 's/.*seconds=\([0-9.]*\).*/\1/p' "$work/ours.txt")
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\)/\1/p' "$work/time.txt")
  awk -v c="$c" -v o="$ours" -v r="$rss" -v s="$size" 'BEGIN {
    printf "  run: curl %.2f s, updater %.2f s, throughput ratio (updater/curl) %.2f, peak RSS %.0f MiB (%.2f x package)\n",
      c, o, c / o, r / 1024, r * 1024 / s }'
  awk -v c="$c" -v o="$ours" 'BEGIN { print c / o }' >>"$work/download-ratios.txt"
done
echo "  median throughput ratio (updater/curl) $(median <"$work/download-ratios.txt")"

# Wall seconds and peak resident KiB of one whole process, its output kept in out.txt.
whole_process() {
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f '%M' -o "$work/rss.txt" "$@" >"$work/out.txt"
  end=$(date +%s.%N)
  echo "$(echo "$end - $start" | bc) $(cat "$work/rss.txt")"
}

echo "verification of the same package: whole processes, each reading the file itself, $runs runs each, in turn"
curl_run "$work/package" >/dev/null
minisign -S -s "$build/updater-signing/minisign.key" -m "$work/package" -x "$work/package.minisig" \
  -t bench >/dev/null
minisign_run() {
  whole_process minisign -Vq -p "$build/updater-signing/minisign.pub" -m "$work/package" \
    -x "$work/package.minisig"
}
# Also the seconds of the call alone inside the updater's process (the package already in
# memory, as after a download), to be set beside minisign.
updater_run() {
  echo "$(whole_process "$build/bench/updater_bench" verify "$work/package" "$work/package.minisig" \
    "$build/updater-signing/minisign.pub") $(sed -n 's/.*call=\([0-9.]*\).*/\1/p' "$work/out.txt")"
}
: >"$work/verify-ratios.txt"
: >"$work/call-ratios.txt"
for run in $(seq "$runs"); do
  if [ $((run % 2)) -eq 1 ]; then m=$(minisign_run); u=$(updater_run)
  else u=$(updater_run); m=$(minisign_run); fi
  echo "$m $u" | awk '{
    printf "  run: minisign -V %.3f s %.0f MiB, updater %.3f s %.0f MiB (the call %.3f s), time ratio (updater/minisign) %.2f, the call alone %.2f\n",
      $1, $2 / 1024, $3, $4 / 1024, $5, $3 / $1, $5 / $1 }'
  echo "$m $u" | awk '{ print $3 / $1 }' >>"$work/verify-ratios.txt"
  echo "$m $u" | awk '{ print $5 / $1 }' >>"$work/call-ratios.txt"
done
echo "  median time ratio (updater/minisign) $(median <"$work/verify-ratios.txt")"
echo "  median time ratio (the updater's call alone/minisign) $(median <"$work/call-ratios.txt")"
