#!/usr/bin/env bash
# The workbench with big projects: click to painted for a series of 12 episodes ×
# 40 shots against an empty one, and the web process's memory after opening 50
# big projects in turn against after opening one; a polled 40-shot episode's
# main-thread time against the same page not polling; sign-in to the painted rail
# with 200 projects against one; the palette's key to painted results with 200
# projects (workbench.mjs says more). The program (test flavour, which
# WebKitWebDriver can drive) runs on a virtual screen in a private D-Bus session
# with an unlocked throw-away keyring, against the fake service on the build's
# port. Not part of CI.
#   bench/workbench/run.sh [build-dir] [runs] [paint|memory|both|poll|signin|palette] [program]
# A program given last (another build's, to compare two versions) is run instead of the
# build's own; it must have been built for the same port.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/common.sh"
root="$SORVANTA_ROOT"
build="${1:-$root/build-bench}"
runs="${2:-5}"
mode="${3:-both}"
program="${4:-}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DSORVANTA_FLAVOR=test -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target sorvanta-studio || [ -x "$build/src/sorvanta-studio" ]
port="$(sed -n 's/^SORVANTA_LOOPBACK_PORT:[A-Z]*=//p' "$build/CMakeCache.txt")"
work="$build/bench-workbench"
rm -rf "$work"
mkdir -p "$work"
with_private_keyring "$work/home" throwaway xvfb-run -a -s "-screen 0 1920x1080x24" \
  node "$root/bench/workbench/workbench.mjs" "${program:-$build/src/sorvanta-studio}" "$build" "$port" \
  "$work" "$runs" "$mode"
