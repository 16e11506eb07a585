#!/bin/bash
# Installs the build into a temporary prefix and checks what a desktop finds there: a menu
# entry that validates and names the installed program and icon, an icon of 32 x 32, and a
# program that opens its window on a real X server and ends with status 0 once the window
# is asked to close.
# Usage: installcheck.sh <cmake> <build dir> <sendclose>
set -u
cmake=$1
build=$2
sendclose=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; fail "cmake --install into a temporary prefix failed"; }

entry=$prefix/share/applications/quillet.desktop
[ -f "$entry" ] || fail "no desktop entry at share/applications/quillet.desktop"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
binary=$prefix/bin/$exec_name
[ -n "$exec_name" ] && [ -x "$binary" ] || fail "Exec=$exec_name is no installed program in bin/"

icon_name=$(sed -n 's/^Icon=//p' "$entry")
icon=$prefix/share/icons/hicolor/32x32/apps/$icon_name.png
[ -f "$icon" ] || fail "Icon=$icon_name has no share/icons/hicolor/32x32/apps/$icon_name.png"
# A PNG signature, then the header chunk's width and height.
header=$(od -An -tx1 -N24 "$icon" | tr -d ' \n')
[ "${header:0:16}" = 89504e470d0a1a0a ] || fail "the icon is not a PNG file"
[ "${header:32:16}" = 0000002000000020 ] || fail "the icon is not 32 x 32 pixels"

# The window part runs on a display of its own, without a window manager.
cat >"$work/window.sh" <<'SCRIPT'
binary=$1
sendclose=$2
QT_QPA_PLATFORM=xcb "$binary" &
app=$!
xdotool search --sync --onlyvisible --name '^Quillet$' >"$WORK/windows" &
finder=$!
wait -n "$app" "$finder"
if ! kill -0 "$app" 2>/dev/null; then
    wait "$app"
    echo "FAIL: the program ended with status $? before its window was shown" >&2
    kill "$finder" 2>/dev/null
    exit 1
fi
window=$(head -n 1 "$WORK/windows")
"$sendclose" "$window" || { kill "$app"; exit 1; }
wait "$app"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the program ended with status $status after its window was closed" >&2; exit 1; }
SCRIPT
WORK=$work xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/window.sh" "$binary" "$sendclose" ||
    fail "the installed program did not open and close its window"
echo "installed program, desktop entry and icon are in place"
