#!/usr/bin/env bash
# Local-file benchmarks on a Release test build, not part of CI:
#  1. upload image preparation of a 12-megapixel JPEG photo and a 4K PNG against
#     ImageMagick producing the same size and quality (Lanczos, white
#     background, metadata stripped): time ratio and peak memory of each;
#  2. save_remote_file of a 1 GiB video from the fake file host against
#     `curl -o`: throughput ratio and peak memory, also at 256 MiB to show that
#     the memory stays flat in the file size. Ours includes the fsync before
#     the rename; curl's time does not.
# The two sides of each case run in turn, the order swapped each run (so a
# cold first run is charged to each side alike); every run is printed, then
# the median of the ratios taken pair by pair.
#
#   bench/files/run.sh [build dir, default build-bench] [runs, default 5]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-bench}
runs=${2:-5}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DSORVANTA_FLAVOR=test -DCMAKE_BUILD_TYPE=Release
fi
cmake -S "$root" -B "$build" -DSORVANTA_BUILD_BENCHMARKS=ON >/dev/null
cmake --build "$build" --target files_bench >/dev/null
build=$(cd "$build" && pwd)
port=$(sed -n 's/^#define SORVANTA_LOOPBACK_PORT \([0-9]*\)$/\1/p' "$build/generated/core/build_settings.h")
[ "${port:-0}" -gt 0 ] || { echo "a test or demo build is needed" >&2; exit 1; }
# Any free control port: the one after the service's may be another checkout's service port.
control_port=$(node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); });')
control="http://127.0.0.1:$control_port"
work=$(mktemp -d)
trap 'node "$root/tests/fake-service/daemon.js" stop --pid-file "$work/service.pid" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT


# Peak resident memory in MiB and wall seconds of a command, from /usr/bin/time -v.
measure() {
  /usr/bin/time -v "$@" >"$work/out.txt" 2>"$work/time.txt"
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\)/\1/p' "$work/time.txt")
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): \(.*\)/\1/p' "$work/time.txt" |
    awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

echo "making the pictures"
convert -size 4000x3000 -seed 11 plasma:fractal -blur 0x1 -quality 92 "$work/photo.jpg"
convert -size 3840x2160 -seed 12 plasma:fractal -blur 0x6 -depth 8 -alpha set -channel A \
  -evaluate set 90% +channel "$work/frame.png"

prepare_ours() {
  measure "$build/bench/files_bench" prepare "$1" "$2" "$work/ours.jpg"
  ours_s=$wall ours_rss=$rss
}

prepare_magick() {
  read -r w h q < <(identify -format '%w %h %Q\n' "$work/ours.jpg")
  measure convert "$1" -auto-orient -filter Lanczos -resize "${w}x${h}!" -background white \
    -flatten -strip -sampling-factor 2x2 -quality "$q" "$work/magick.jpg"
  im_s=$wall im_rss=$rss
}

prepare_case() {
  local input=$1 ext=$2
  : >"$work/ratios.txt"
  # ImageMagick is told the size and quality that ours chose, so ours runs once first.
  prepare_ours "$input" "$ext"
  for run in $(seq "$runs"); do
    if [ $((run % 2)) -eq 1 ]; then
      prepare_ours "$input" "$ext"
      prepare_magick "$input"
    else
      prepare_magick "$input"
      prepare_ours "$input" "$ext"
    fi
    awk -v n="$(basename "$input")" -v w="$w" -v h="$h" -v q="$q" -v a="$ours_s" -v b="$im_s" \
      -v ra="$ours_rss" -v rb="$im_rss" -v sa="$(stat -c %s "$work/ours.jpg")" \
      -v sb="$(stat -c %s "$work/magick.jpg")" 'BEGIN {
      printf "  %s -> %dx%d q%d: ours %.2f s %.0f MiB %d bytes | ImageMagick %.2f s %.0f MiB %d bytes | time ratio (ours/IM) %.2f\n",
        n, w, h, q, a, ra / 1024, sa, b, rb / 1024, sb, a / b }'
    awk -v a="$ours_s" -v b="$im_s" 'BEGIN { print a / b }' >>"$work/ratios.txt"
  done
  echo "  $(basename "$input"): median time ratio (ours/IM) $(median <"$work/ratios.txt")"
}

echo "upload image preparation"
prepare_case "$work/photo.jpg" jpg
prepare_case "$work/frame.png" png

node "$root/tests/fake-service/daemon.js" start --port "$port" --control-port "$control_port" \
  --ca-dir "$build/fake-service-ca" --pid-file "$work/service.pid"

save_curl() {
  measure curl -sf --cacert "$build/fake-service-ca/ca.pem" --connect-to "::127.0.0.1:$port" \
    --noproxy '*' -o "$work/curl.mp4" "$1"
  curl_s=$wall curl_rss=$rss
  rm -f "$work/curl.mp4"
}

save_ours() {
  measure "$build/bench/files_bench" save "$1" video "$work/ours.mp4"
  ours_s=$wall ours_rss=$rss
  rm -f "$work/ours.mp4"
}

save_case() {
  local size=$1 url="https://veltrop.test/bench/video-$1.mp4"
  curl -sf -X POST "$control/reset" -d '{}' >/dev/null
  curl -sf -X POST "$control/scripts" -d "{\"host\":\"veltrop.test\",\"path\":\"/bench/video-$size.mp4\",
    \"reply\":{\"status\":200,\"bodyBytes\":$size,\"headers\":{\"content-type\":\"video/mp4\"}}}" >/dev/null
  : >"$work/ratios.txt"
  for run in $(seq "$runs"); do
    if [ $((run % 2)) -eq 1 ]; then
      save_curl "$url"
      save_ours "$url"
    else
      save_ours "$url"
      save_curl "$url"
    fi
    awk -v m="$((size / 1048576))" -v a="$ours_s" -v b="$curl_s" -v ra="$ours_rss" -v rb="$curl_rss" 'BEGIN {
      printf "  %d MiB: ours %.2f s (%.0f MiB/s) peak %.0f MiB | curl %.2f s (%.0f MiB/s) peak %.0f MiB | throughput ratio (ours/curl) %.2f\n",
        m, a, m / a, ra / 1024, b, m / b, rb / 1024, b / a }'
    awk -v a="$ours_s" -v b="$curl_s" 'BEGIN { print b / a }' >>"$work/ratios.txt"
  done
  echo "  $((size / 1048576)) MiB: median throughput ratio (ours/curl) $(median <"$work/ratios.txt")"
}

echo "save_remote_file from the fake file host"
save_case $((256 * 1024 * 1024))
save_case $((1024 * 1024 * 1024))
