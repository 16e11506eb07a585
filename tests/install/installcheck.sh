#!/bin/bash
# Installs the build into a temporary prefix, stripped as `make install` does, and checks
# what a desktop finds there: a menu entry that validates, names the installed program and
# icon and opens pictures and pages, AppStream metainfo that validates, the manual page, a program without symbols or debug information, the icon in every size of the
# hicolor theme and as SVG, and a program that opens its window on a real X server and ends
# with status 0 once the window is asked to close.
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

"$cmake" --install "$build" --prefix "$prefix" --strip >"$work/install.log" ||
    { cat "$work/install.log" >&2; fail "cmake --install into a temporary prefix failed"; }

entry=$prefix/share/applications/quillet.desktop
[ -f "$entry" ] || fail "no desktop entry at share/applications/quillet.desktop"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
binary=$prefix/bin/$exec_name
[ -n "$exec_name" ] && [ -x "$binary" ] || fail "Exec=$exec_name is no installed program in bin/"

# Stripping leaves the sections the program runs from: no symbol table, no debug sections.
sections=$(readelf -S --wide "$binary") || fail "bin/$exec_name is no ELF program"
if grep -E '\.symtab|\.debug_' <<<"$sections" >/dev/null; then
    fail "bin/$exec_name is not stripped"
fi

grep -q '^Exec=[^ ]* %f$' "$entry" || fail "the desktop entry does not hand the program a file"
for type in image/png image/jpeg image/gif text/html; do
    grep -q "^MimeType=.*$type;" "$entry" || fail "the desktop entry does not open $type"
done

metainfo=$prefix/share/metainfo/org.quillet.Quillet.metainfo.xml
[ -f "$metainfo" ] || fail "no metainfo at share/metainfo/org.quillet.Quillet.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "the metainfo does not validate"
grep -q '<launchable type="desktop-id">quillet.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not name the desktop entry"

manual=$prefix/share/man/man1/quillet.1
[ -f "$manual" ] || fail "no manual page at share/man/man1/quillet.1"
man_warnings=$(man -l --warnings=all "$manual" 2>&1 >/dev/null) || fail "the manual page does not format"
[ -z "$man_warnings" ] || fail "the manual page formats with warnings: $man_warnings"
# It describes the program as it is: its shapes, the picture window, both kinds of page, Load.
manual_text=$(man -l "$manual" 2>/dev/null | tr -s ' \n' ' ')
for said in rectangles circles polygons "picture window" "HTML5 page" "Load from file"; do
    grep -qF "$said" <<<"$manual_text" || fail "the manual page does not describe $said"
done
grep -qF "mark rectangles" <<<"$manual_text" && fail "the manual page describes the old program"
# Every command, and every exit status a command ends with.
for said in "quillet convert" "quillet export" "quillet update" "quillet check" "EXIT STATUS" \
    "1 check found" "2 The command line" "3 A file could not be read"; do
    grep -qF "$said" <<<"$manual_text" || fail "the manual page does not describe $said"
done

completion=$prefix/share/bash-completion/completions/quillet
[ -f "$completion" ] || fail "no bash completion at share/bash-completion/completions/quillet"
completed=$(bash -c 'source "$1"; COMP_WORDS=(quillet convert page.html --to h); COMP_CWORD=4
    _quillet; echo "${COMPREPLY[*]}"' completion "$completion")
[ "$completed" = html5 ] || fail "bash completes --to h as '$completed', not html5"

icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -n "$icon_name" ] || fail "the desktop entry names no icon"
for size in 16 24 32 48 64 128 256; do
    icon=share/icons/hicolor/${size}x${size}/apps/$icon_name.png
    [ -f "$prefix/$icon" ] || fail "Icon=$icon_name has no $icon"
    # A PNG signature, then the header chunk's width and height.
    header=$(od -An -tx1 -N24 "$prefix/$icon" | tr -d ' \n')
    [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$icon is not a PNG file"
    printf -v dimensions '%08x%08x' "$size" "$size"
    [ "${header:32:16}" = "$dimensions" ] || fail "$icon is not $size x $size pixels"
done
svg=share/icons/hicolor/scalable/apps/$icon_name.svg
[ -f "$prefix/$svg" ] || fail "Icon=$icon_name has no $svg"
grep -q '<svg[[:space:]][^>]*viewBox=' "$prefix/$svg" || fail "$svg is no scalable SVG drawing"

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
echo "installed program, desktop entry and icons are in place"
