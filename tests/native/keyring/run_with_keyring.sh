#!/bin/sh
# Runs a test program inside a private D-Bus session with a fresh, unlocked
# gnome-keyring, so the tests never touch the user's own keyring.
set -e
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The output is filtered after the run, so the test program's exit status is
# the script's (a pipe would report grep's instead).
status=0
dbus-run-session -- sh -c \
  'printf "sorvanta-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null && "$@"' \
  sh "$@" >"$home/output" 2>&1 || status=$?
grep -v 'Failed to set fd limit' "$home/output" || true
exit "$status"
