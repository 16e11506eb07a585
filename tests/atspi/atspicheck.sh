#!/bin/bash
# Runs the at-spi check on an X server and a session bus of its own, so that neither the
# desktop's nor another test's accessibility bus is read.
# Usage: atspicheck.sh <atspi_tree> <quillet>
set -u
check=$1
program=$2

for tool in Xvfb dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is missing (make test installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# The accessibility bus puts its socket in the runtime directory.
mkdir -m 700 "$work/runtime"

# Xvfb chooses a free display itself and writes its number once it accepts clients.
mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
if ! read -r display <"$work/display"; then
    cat "$work/xvfb.log" >&2
    echo "FAIL: Xvfb did not start" >&2
    exit 1
fi

DISPLAY=":$display" XDG_RUNTIME_DIR="$work/runtime" QUILLET_PROGRAM="$program" \
    dbus-run-session -- "$check"
