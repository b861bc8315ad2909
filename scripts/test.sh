#!/usr/bin/env bash
# Sets up the machine, builds the test flavour (warnings as errors) and runs
# every test: native (CTest), the page's type check, format and lint checks and
# unit tests (Vitest), the format and lint of tests/ and bench/, the fake
# service's type check and own tests, the contract tests (the page's service
# wrappers against the fake service) and the end-to-end tests under Xvfb; then
# the native and end-to-end tests again on a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (<build dir>-asan), where any report fails the
# run. Ends with "N passed, N failed".
#
# SORVANTA_TEST_BUILD_DIR (default build-ci) and SORVANTA_TEST_PORT (the fake
# service's port, default 27443; the sanitizer build's is two above) let two
# checkouts test side by side.
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

root="$SORVANTA_ROOT"
build="${SORVANTA_TEST_BUILD_DIR:-$root/build-ci}"
port="${SORVANTA_TEST_PORT:-27443}"
# The same tests again on an AddressSanitizer and UndefinedBehaviorSanitizer
# build, beside the plain one and with a fake service of its own.
asan_build="${build}-asan"
asan_port=$((port + 2))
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
say "Node.js packages"
install_node_packages || { record setup 0 1; finish; }

say "Configuring and building the test flavour in $build"
mkdir -p "$build"
built=1
cmake -S "$root" -B "$build" -G Ninja -DSORVANTA_FLAVOR=test -DSORVANTA_WERROR=ON \
  -DSORVANTA_LOOPBACK_PORT="$port" -DSORVANTA_BUILD_BENCHMARKS=ON &&
  cmake --build "$build" -j"$(nproc)" || { record build 0 1; built=0; }

say "Configuring and building the sanitizer flavour in $asan_build"
mkdir -p "$asan_build"
asan_built=1
cmake -S "$root" -B "$asan_build" -G Ninja -DSORVANTA_FLAVOR=test -DSORVANTA_WERROR=ON \
  -DSORVANTA_SANITIZE=ON -DSORVANTA_LOOPBACK_PORT="$asan_port" &&
  cmake --build "$asan_build" -j"$(nproc)" || { record asan-build 0 1; asan_built=0; }

# Runs a command with the sanitizers' settings; only our own programs carry
# the sanitizers, so node, the fake service, D-Bus and WebKit's helper
# processes ignore them. AddressSanitizer writes its reports to files, so one
# from a process whose exit nobody checks (the program under WebDriver) still
# fails the run. GCC's separate UndefinedBehaviorSanitizer runtime ignores
# log_path beside AddressSanitizer and reports on standard error, which the
# test logs keep (see check_sanitizer_reports). Leaks are reported for the
# native tests, which leave nothing behind, and left out for the end-to-end
# tests, where GTK, WebKit and their caches keep memory until the process ends.
reports="$asan_build/sanitizer-reports"
sanitized() { # detect-leaks(0|1) command...
  local -x ASAN_OPTIONS="detect_leaks=$1:log_path=$reports/asan"
  local -x UBSAN_OPTIONS="print_stacktrace=1"
  shift
  "$@"
}

# Tests always get a virtual screen of their own, display or not.
screen=(xvfb-run -a -s "-screen 0 1920x1080x24")
run_native_tests() { # name build-dir
  local name="$1" dir="$2"
  say "Native tests ($name)"
  rm -rf "$dir/test-home"
  local log="$dir/ctest.log" rc line total bad
  with_private_keyring "$dir/test-home/native" throwaway "${screen[@]}" \
    ctest --test-dir "$dir" --output-on-failure -j"$(nproc)" 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
  if [ -n "$line" ]; then
    total=$(grep -oE 'out of [0-9]+' <<<"$line" | grep -oE '[0-9]+')
    bad=$(grep -oE '[0-9]+ tests failed' <<<"$line" | grep -oE '^[0-9]+')
    line="$((total - bad)) passed, $bad failed"
  fi
  record_run "$name" "$rc" "$line"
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

# The page's service wrappers and mappers against a fake service of their own.
run_contract_tests() {
  say "Contract tests"
  local log="$build/contract.log" rc line
  (cd "$root/web" && npm run --silent test:contract) 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  line=$(sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E '^ *Tests +[0-9]' | tail -1)
  record_run contract "$rc" "$line"
}

run_fake_service_tests() {
  say "Tests and benchmarks format"
  if (cd "$root" && npm run --silent format:check); then record script-format 1 0; else record script-format 0 1; fi

  say "Tests and benchmarks lint"
  if (cd "$root" && npm run --silent lint); then record script-lint 1 0; else record script-lint 0 1; fi

  say "Fake service type check"
  if (cd "$root" && npm run --silent typecheck); then record fake-types 1 0; else record fake-types 0 1; fi

  say "Fake service tests"
  local log="$build/fake-service-tests.log" rc line
  (cd "$root" && npm run --silent test) 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  line=$(awk '/^# pass /{p=$3} /^# fail /{f=$3} END{if (p != "") printf "%d passed, %d failed", p, f}' "$log")
  record_run fake-service "$rc" "$line"
}

# The tests' time limits only catch a stall; they are stretched by a factor
# so that a busy machine, or the slower sanitizer build, never trips them.
run_end_to_end_tests() { # name build-dir port time-scale
  local name="$1" dir="$2" service_port="$3" time_scale="$4"
  say "End-to-end tests ($name)"
  local log="$dir/e2e.log" rc line
  with_private_keyring "$dir/test-home/e2e" throwaway "${screen[@]}" \
    node "$root/tests/e2e/run.mjs" --app "$dir/src/sorvanta-studio" --build "$dir" \
    --port "$service_port" --time-scale "$time_scale" 2>&1 | tee "$log"
  rc=${PIPESTATUS[0]}
  line=$(grep -E '^e2e: [0-9]+ passed, [0-9]+ failed' "$log" | tail -1)
  record_run "$name" "$rc" "$line"
}

# Any AddressSanitizer report file, or any UndefinedBehaviorSanitizer report
# in the logs of the native tests (CTest keeps every test's output) and of the
# programs the end-to-end tests started, fails the run.
check_sanitizer_reports() {
  say "Sanitizer reports"
  local found=0 file
  for file in "$reports"/*; do
    [ -f "$file" ] || continue
    cat "$file"
    found=1
  done
  grep -H -A16 ': runtime error: ' "$asan_build/Testing/Temporary/LastTest.log" \
    "$asan_build"/e2e/*/webdriver.log 2>/dev/null && found=1
  if [ "$found" -eq 0 ]; then
    echo "none"
    record sanitizer 1 0
  else
    record sanitizer 0 1
  fi
}

# The page's checks need no native build; the rest does.
[ "$built" -eq 0 ] || run_native_tests native "$build"
run_page_checks
run_fake_service_tests
run_contract_tests
[ "$built" -eq 0 ] || run_end_to_end_tests e2e "$build" "$port" 2
if [ "$asan_built" -eq 1 ]; then
  rm -rf "$reports"
  mkdir -p "$reports"
  sanitized 1 run_native_tests native-asan "$asan_build"
  sanitized 0 run_end_to_end_tests e2e-asan "$asan_build" "$asan_port" 4
  check_sanitizer_reports
fi
finish
