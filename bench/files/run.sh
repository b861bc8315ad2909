#!/usr/bin/env bash
# Local-file benchmarks on a Release test build, not part of CI:
#  1. upload image preparation of a 12-megapixel JPEG photo and a 4K PNG against
#     ImageMagick producing the same size and quality (Lanczos, white
#     background, metadata stripped): time ratio and peak memory of each;
#  2. save_remote_file of a 1 GiB video from the fake file host against
#     `curl -o`: throughput ratio and peak memory, also at 256 MiB to show that
#     the memory stays flat in the file size. Ours includes the fsync before
#     the rename; curl's time does not.
#
#   bench/files/run.sh [build dir, default build-bench]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-bench}
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DSORVANTA_FLAVOR=test -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target sorvanta_app >/dev/null
build=$(cd "$build" && pwd)
port=$(sed -n 's/^#define SORVANTA_LOOPBACK_PORT \([0-9]*\)$/\1/p' "$build/generated/core/build_settings.h")
[ "${port:-0}" -gt 0 ] || { echo "a test or demo build is needed" >&2; exit 1; }
control="http://127.0.0.1:$((port + 1))"
work=$(mktemp -d)
trap 'node "$root/tests/fake-service/daemon.js" stop --pid-file "$work/service.pid" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

echo "building the bench program"
assets=""
[ -f "$build/web/libsorvanta_assets.a" ] && assets="$build/web/libsorvanta_assets.a"
c++ -std=c++20 -O2 -I"$root/src" -I"$build/generated" "$root/bench/files/files_bench.cpp" \
  $(for l in app account files updater shell service core; do printf "%s " "$build/src/libsorvanta_$l.a"; done)$assets \
  $(pkg-config --libs libcurl icu-uc icu-i18n libbrotlidec libsodium libjpeg libpng libwebp \
    libwebpdemux zlib) -lpthread -o "$work/files_bench"

# Peak resident memory in MiB and wall seconds of a command, from /usr/bin/time -v.
measure() {
  /usr/bin/time -v "$@" >"$work/out.txt" 2>"$work/time.txt"
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\)/\1/p' "$work/time.txt")
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): \(.*\)/\1/p' "$work/time.txt" |
    awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
}

echo "making the pictures"
convert -size 4000x3000 -seed 11 plasma:fractal -blur 0x1 -quality 92 "$work/photo.jpg"
convert -size 3840x2160 -seed 12 plasma:fractal -blur 0x6 -depth 8 -alpha set -channel A \
  -evaluate set 90% +channel "$work/frame.png"

prepare_case() {
  local input=$1 ext=$2
  measure "$work/files_bench" prepare "$input" "$ext" "$work/ours.jpg"
  local ours_s=$wall ours_rss=$rss
  read -r w h q < <(identify -format '%w %h %Q\n' "$work/ours.jpg")
  measure convert "$input" -auto-orient -filter Lanczos -resize "${w}x${h}!" -background white \
    -flatten -strip -sampling-factor 2x2 -quality "$q" "$work/magick.jpg"
  local im_s=$wall im_rss=$rss
  awk -v n="$(basename "$input")" -v w="$w" -v h="$h" -v q="$q" -v a="$ours_s" -v b="$im_s" \
    -v ra="$ours_rss" -v rb="$im_rss" -v sa="$(stat -c %s "$work/ours.jpg")" \
    -v sb="$(stat -c %s "$work/magick.jpg")" 'BEGIN {
    printf "  %s -> %dx%d q%d: ours %.2f s %.0f MiB %d bytes | ImageMagick %.2f s %.0f MiB %d bytes | time ratio (ours/IM) %.2f\n",
      n, w, h, q, a, ra / 1024, sa, b, rb / 1024, sb, a / b }'
}

echo "upload image preparation"
prepare_case "$work/photo.jpg" jpg
prepare_case "$work/frame.png" png

if ! curl -sf "$control/health" >/dev/null; then
  node "$root/tests/fake-service/daemon.js" start --port "$port" --control-port "$((port + 1))" \
    --ca-dir "$build/fake-service-ca" --pid-file "$work/service.pid"
fi

save_case() {
  local size=$1 url="https://veltrop.test/bench/video-$1.mp4"
  curl -sf -X POST "$control/reset" -d '{}' >/dev/null
  curl -sf -X POST "$control/scripts" -d "{\"host\":\"veltrop.test\",\"path\":\"/bench/video-$size.mp4\",
    \"reply\":{\"status\":200,\"bodyBytes\":$size,\"headers\":{\"content-type\":\"video/mp4\"}}}" >/dev/null
  measure curl -sf --cacert "$build/fake-service-ca/ca.pem" --connect-to "::127.0.0.1:$port" \
    --noproxy '*' -o "$work/curl.mp4" "$url"
  local curl_s=$wall curl_rss=$rss
  rm -f "$work/curl.mp4"
  measure "$work/files_bench" save "$url" video "$work/ours.mp4"
  local ours_s=$wall ours_rss=$rss
  rm -f "$work/ours.mp4"
  awk -v m="$((size / 1048576))" -v a="$ours_s" -v b="$curl_s" -v ra="$ours_rss" -v rb="$curl_rss" 'BEGIN {
    printf "  %d MiB: ours %.2f s (%.0f MiB/s) peak %.0f MiB | curl %.2f s (%.0f MiB/s) peak %.0f MiB | throughput ratio (ours/curl) %.2f\n",
      m, a, m / a, ra / 1024, b, m / b, rb / 1024, b / a }'
}

echo "save_remote_file from the fake file host"
save_case $((256 * 1024 * 1024))
save_case $((1024 * 1024 * 1024))
