#!/usr/bin/env bash
# The chart's menu on the real window (its own Xvfb), as a user opens it: a right click that
# does not move opens it where it was clicked, as does one that moves less than the drag
# threshold; a right drag past the threshold pans and opens nothing; the Menu key and Shift+F10
# open it from the keyboard, Escape closes it, and Return on an entry runs it.
#
#   chart_menu.sh QOR OUTPUT_DIR CURVE_PIXELS
set -u
qor=$1 out=$2 curve_pixels=$3
mkdir -p "$out"
rm -f "$out"/*.miff "$out"/*.png "$out"/*.txt "$out"/*.log
. "$(dirname "$0")/xlib.sh"
require_tools Xvfb xdotool xwininfo import convert

read_plot

start_xvfb
start_qor
await_curve start || abort "the starting curve is not shown"
focus_qor

at() { xdotool mousemove $(($1 + wx)) $(($2 + wy)) || abort "xdotool mousemove failed"; }

# The visible windows of QOR other than the main one: an open menu.
popups() { xdotool search --onlyvisible --pid "$qor_pid" 2>/dev/null | grep -vx "$win"; }
# await_menu SECONDS: the menu's window id, once it is shown; 1 if it never was.
await_menu() {
    local end menu
    end=$(deadline "$1")
    until menu=$(popups | head -n 1) && [ -n "$menu" ]; do
        [ "$(now)" -lt "$end" ] || return 1
        sleep 0.05
    done
    echo "$menu"
}
await_no_menu() {
    local end
    end=$(deadline "$1")
    while [ -n "$(popups)" ]; do
        [ "$(now)" -lt "$end" ] || return 1
        sleep 0.05
    done
}
# the menu's top left, relative to the screen
menu_corner() {
    xwininfo -id "$1" | sed -n 's/^ *Absolute upper-left [XY]: *//p' | tr '\n' ' '
}

# a right click that doesn't move
at "$cx" "$cy"
xdotool click 3
if menu=$(await_menu 5); then
    read -r mx my < <(menu_corner "$menu")
    if [ $((mx - cx - wx)) -ge -2 ] && [ $((mx - cx - wx)) -le 2 ] && [ $((my - cy - wy)) -ge -2 ] && [ $((my - cy - wy)) -le 2 ]; then
        pass "a right click opens the menu where it was clicked"
    else
        failed "the menu opened at $mx,$my, the click was at $((cx + wx)),$((cy + wy))"
    fi
    xdotool key Escape
    await_no_menu 5 || failed "Escape did not close the menu"
else
    failed "a right click on the chart opened no menu"
fi
await_curve start 5 || failed "a right click changed the view"

# a click whose hand slipped by three pixels is still a click
at "$cx" "$cy"
xdotool mousedown 3
at $((cx + 3)) $((cy + 2))
xdotool mouseup 3
if await_menu 5 >/dev/null; then
    pass "a right click that moves 3 pixels opens the menu"
    xdotool key Escape
    await_no_menu 5 || failed "Escape did not close the menu"
else
    failed "a right click that moves 3 pixels opened no menu"
fi

# a right drag of 30 pixels pans and opens nothing
at "$cx" "$cy"
xdotool mousedown 3
at $((cx + 15)) "$cy"
at $((cx + 30)) "$cy"
xdotool mouseup 3
xdotool mousemove 1599 999
end=$(deadline 5)
panned=0
while [ "$(now)" -lt "$end" ]; do
    screenshot "$out/panned.miff" && ! check_shot "$out/panned.miff" "$out/start.txt" && { panned=1; break; }
    sleep 0.1
done
[ $panned -eq 1 ] && pass "a right drag of 30 pixels moves the curve" || failed "a right drag of 30 pixels did not pan"
# nothing opens, even a while later
if await_menu 1 >/dev/null; then
    failed "a right drag opened the menu"
    xdotool key Escape
else
    pass "a right drag opens no menu"
fi
focus_qor
xdotool key Home
await_curve start 5 || failed "Home did not restore the view"

# the keyboard's ways: Menu and Shift+F10, from the focused button
for key in Menu shift+F10; do
    focus_qor
    xdotool key "$key"
    if await_menu 5 >/dev/null; then
        pass "$key opens the menu"
        xdotool key Escape
        await_no_menu 5 || failed "Escape did not close the menu opened by $key"
    else
        failed "$key opened no menu"
    fi
done

# The last entry is "Keys and mouse": Up from the top wraps to it, Return opens its window.
focus_qor
xdotool key Menu
await_menu 5 >/dev/null || failed "Menu opened no menu"
xdotool key Up Return
if await_window "Keys and mouse" 5; then
    pass "Up and Return in the menu open \"Keys and mouse\""
else
    failed "Up and Return in the menu did not open \"Keys and mouse\""
fi

echo "took ${SECONDS}s"
[ "$fail" -eq 0 ] && echo "PASS" || { echo "--- qor output:"; cat "$out/qor.log"; }
exit "$fail"
