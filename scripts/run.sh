#!/usr/bin/env bash
# Sets up the machine, builds the demo flavour and starts Sorvanta Studio
# against the local fake service with its demo data. Without a display the
# window opens on a virtual screen (Xvfb). Without a D-Bus session the app
# gets a private one with an unlocked keyring kept under build-demo/home; the
# bus's own messages go to build-demo/home/session-bus.log. The demo service
# keeps what is made (accounts, sign-ins, dramas, media) in build-demo/demo-data
# across runs; --fresh starts again from the demo's own data.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

root="$SORVANTA_ROOT"
build="$root/build-demo"
data="$build/demo-data"
port=27543

fresh=false
for arg in "$@"; do
  case "$arg" in
    --fresh) fresh=true ;;
    *)
      echo "usage: scripts/run.sh [--fresh]" >&2
      exit 2
      ;;
  esac
done

say "System packages"
install_system_packages
check_node
say "Node.js packages"
install_node_packages

say "Building the demo flavour in $build"
cmake -S "$root" -B "$build" -G Ninja -DSORVANTA_FLAVOR=demo -DCMAKE_BUILD_TYPE=Release \
  -DSORVANTA_BUILD_TESTS=OFF
cmake --build "$build" -j"$(nproc)" --target sorvanta-studio

say "Starting the fake service with demo data"
if $fresh; then
  rm -rf "$data"
  echo "starting from fresh demo data"
fi
node "$root/tests/fake-service/daemon.js" start --port "$port" --control-port $((port + 1)) \
  --ca-dir "$build/fake-service-ca" --pid-file "$build/fake-service.pid" --demo --data-dir "$data"
trap 'node "$root/tests/fake-service/daemon.js" stop --pid-file "$build/fake-service.pid"' EXIT

say "Starting Sorvanta Studio (close the window to stop)"
echo "demo sign-in: e-mail demo@sorvanta.test (Pro) or free@sorvanta.test (free tier), with the"
echo "code 123456, the fixed code the demo service hands out for every address (it sends no mail)"
echo "what you make is kept in $data; scripts/run.sh --fresh starts from fresh demo data"
display_prefix
[ ${#SORVANTA_DISPLAY_PREFIX[@]} -eq 0 ] || echo "no display: the window opens on a virtual screen"
app=("${SORVANTA_DISPLAY_PREFIX[@]}" "$build/src/sorvanta-studio")
status=0
if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  "${app[@]}" || status=$?
else
  with_private_keyring "$build/home" demo "${app[@]}" || status=$?
fi
exit "$status"
