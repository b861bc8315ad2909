#!/bin/sh
# Builds and runs the relay benchmark against a test-flavour build directory
# (default build-bench, configured here when missing). Not part of CI.
#   bench/api_relay/run.sh [build-dir]
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-bench}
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
/usr/bin/time -v "$build/relay_bench" 2>"$build/relay_bench.time"
grep -E 'Maximum resident|Elapsed' "$build/relay_bench.time"
