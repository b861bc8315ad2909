#!/usr/bin/env bash
# Sets up the machine, builds the test flavour (warnings as errors) and runs
# every test: native (CTest), the page's type check, format and lint checks and
# unit tests (Vitest) and the end-to-end tests under Xvfb. Ends with "N passed, N failed".
#
# SORVANTA_TEST_BUILD_DIR (default build-ci) and SORVANTA_TEST_PORT (the fake
# service's port, default 47443) let two checkouts test side by side.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

root="$SORVANTA_ROOT"
build="${SORVANTA_TEST_BUILD_DIR:-$root/build-ci}"
port="${SORVANTA_TEST_PORT:-47443}"
passed=0
failed=0
summary=()

record() { # name passed failed
  passed=$((passed + $2))
  failed=$((failed + $3))
  summary+=("$(printf '%-12s %4d passed, %d failed' "$1" "$2" "$3")")
}

finish() {
  say "Summary"
  printf '  %s\n' "${summary[@]}"
  echo
  echo "$passed passed, $failed failed"
  [ "$failed" -eq 0 ]
  exit $?
}

# Records a step from its exit code and the "N passed" / "N failed" counts
# of its summary line; a failing step with no failure counted still counts one.
record_run() { # name exit-code summary-line
  local name="$1" rc="$2" line="$3" p f
  if [ -z "$line" ]; then
    record "$name" 0 1
    return
  fi
  p=$(grep -oE '[0-9]+ (tests )?passed' <<<"$line" | head -1 | grep -oE '^[0-9]+')
  f=$(grep -oE '[0-9]+ (tests )?failed' <<<"$line" | head -1 | grep -oE '^[0-9]+')
  p=${p:-0}
  f=${f:-0}
  if [ "$rc" -ne 0 ] && [ "$f" -eq 0 ]; then f=1; fi
  record "$name" "$p" "$f"
}

say "System packages"
install_system_packages && check_node || { record setup 0 1; finish; }
say "Front-end packages"
install_web_packages || { record setup 0 1; finish; }

say "Configuring and building the test flavour in $build"
mkdir -p "$build"
built=1
cmake -S "$root" -B "$build" -G Ninja -DSORVANTA_FLAVOR=test -DSORVANTA_WERROR=ON \
  -DSORVANTA_LOOPBACK_PORT="$port" &&
  cmake --build "$build" -j"$(nproc)" || { record build 0 1; built=0; }

# Tests always get a virtual screen of their own, display or not.
screen=(xvfb-run -a -s "-screen 0 1920x1080x24")
run_native_tests() {
  say "Native tests"
  rm -rf "$build/test-home"
  local log="$build/ctest.log" rc line total bad
  with_private_keyring "$build/test-home/native" throwaway "${screen[@]}" \
    ctest --test-dir "$build" --output-on-failure -j"$(nproc)" 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
  if [ -n "$line" ]; then
    total=$(grep -oE 'out of [0-9]+' <<<"$line" | grep -oE '[0-9]+')
    bad=$(grep -oE '[0-9]+ tests failed' <<<"$line" | grep -oE '^[0-9]+')
    line="$((total - bad)) passed, $bad failed"
  fi
  record_run native "$rc" "$line"
}

run_page_checks() {
  say "Page type check"
  if (cd "$root/web" && npm run --silent typecheck); then record typecheck 1 0; else record typecheck 0 1; fi

  say "Page format"
  if (cd "$root/web" && npm run --silent format:check); then record format 1 0; else record format 0 1; fi

  say "Page lint"
  if (cd "$root/web" && npm run --silent lint); then record lint 1 0; else record lint 0 1; fi

  say "Page unit tests"
  local log="$build/vitest.log" rc line
  (cd "$root/web" && npx vitest run) 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  line=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^ *Tests +[0-9]' | tail -1)
  record_run page "$rc" "$line"
}

run_end_to_end_tests() {
  say "End-to-end tests"
  local log="$build/e2e.log" rc line
  with_private_keyring "$build/test-home/e2e" throwaway "${screen[@]}" \
    node "$root/tests/e2e/run.mjs" --app "$build/src/sorvanta-studio" --build "$build" --port "$port" \
    2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  line=$(grep -E '^e2e: [0-9]+ passed, [0-9]+ failed' "$log" | tail -1)
  record_run e2e "$rc" "$line"
}

# The page's checks need no native build; the rest does.
[ "$built" -eq 0 ] || run_native_tests
run_page_checks
[ "$built" -eq 0 ] || run_end_to_end_tests
finish
