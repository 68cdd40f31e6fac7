#!/usr/bin/env bash
# The designed window on a real X server (its own Xvfb, no window manager) on a right-to-left
# desktop: under Hebrew (Qt's catalogue turns the application right-to-left) and with Qt's
# -reverse, the window looks exactly as under C, a click on P0's "<<" lowers P0, and Right moves
# the focus forwards, to P0's ">>", as in the design; the values window, a window of its own,
# follows the desktop and is mirrored. Screenshots are left in the output directory.
#
#   rtl_window.sh QOR OUTPUT_DIR CURVE_PIXELS LOCPATH QT_VERSION
set -u
qor=$1 out=$2 curve_pixels=$3 locpath=$4 qt_version=$5

mkdir -p "$out"
rm -f "$out"/*.miff "$out"/*.png "$out"/*.txt "$out"/*.log

# pass, failed, abort, start_xvfb, start_qor, focus_qor, await_curve, stop_pid
. "$(dirname "$0")/xlib.sh"
require_tools Xvfb xdotool xwininfo import convert compare

# P0's "<<" in the form: the panel at 16,24 in the group box, the button at 56,12 in the panel,
# 33x25 pixels; its middle.
MinusX=$((16 + 56 + 16)) MinusY=$((24 + 12 + 12))

"$curve_pixels" 20 10 >"$out/start.txt" 2>>"$out/curve_pixels.log" || abort "curve_pixels failed"
"$curve_pixels" 19 10 20 10 >"$out/lowered.txt" 2>>"$out/curve_pixels.log" || abort "curve_pixels failed"
"$curve_pixels" 20 10 19 10 >"$out/raised.txt" 2>>"$out/curve_pixels.log" || abort "curve_pixels failed"

start_xvfb 1600x1000x24

# one_run NAME LOCALE DIRECTION [QOR ARGS...]: the window under LOCALE, compared with C's, then
# worked; the values window is mirrored when the application's DIRECTION is rtl.
one_run() {
    local name=$1 locale=$2 direction=$3
    shift 3
    LOCPATH=$locpath LC_ALL=$locale LANG=$locale LANGUAGE= start_qor "$@"
    await_curve start || { failed "$name: the starting curve is not where it belongs"; stop_pid "$qor_pid"; return; }
    import -window "$win" "$out/$name.png" 2>>"$out/import.log" || abort "could not grab the window"
    if [ "$name" != C ]; then
        local differing
        differing=$(compare -metric AE "$out/C.png" "$out/$name.png" "$out/$name-diff.png" 2>&1)
        [ "$differing" = 0 ] && pass "$name: the window is the same as under C, pixel for pixel" \
            || failed "$name: $differing pixels differ from C (see $out/$name-diff.png)"
    fi

    xdotool mousemove $((wx + MinusX)) $((wy + MinusY)) click 1 mousemove 1599 999 \
        || abort "xdotool could not click"
    await_curve lowered && pass "$name: a click on P0's << lowers P0" \
        || failed "$name: a click on P0's << did not lower P0 to 19"
    focus_qor
    xdotool key Right Return || abort "xdotool key failed"
    await_curve raised && pass "$name: Right moves the focus to P0's >>, Return raises P0" \
        || failed "$name: Right and Return did not raise P0 (the focus went elsewhere)"

    # A new window follows the application's direction: the values window is mirrored when it
    # is right-to-left.
    grab_values "$name" || failed "$name: no values window after Ctrl+T"
    if [ "$name" != C ] && [ -s "$out/$name-values.png" ]; then
        local differing
        differing=$(compare -metric AE "$out/C-values.png" "$out/$name-values.png" /dev/null 2>&1)
        if [ "$direction" = rtl ]; then
            [ "$differing" != 0 ] && pass "$name: the values window is mirrored ($differing pixels differ from C's)" \
                || failed "$name: the values window is as under C: the application did not turn right-to-left"
        else
            [ "$differing" = 0 ] && pass "$name: the values window is as under C" \
                || failed "$name: $differing pixels of the values window differ from C's"
        fi
    fi
    stop_pid "$qor_pid"
    qor_pid=
}

# grab_values NAME: opens the values window with Ctrl+T and grabs it, once it is painted and
# holds still, into NAME-values.png.
grab_values() {
    local end shot=$out/$1-values.png last=$out/$1-values-last.png
    rm -f "$shot" "$last"
    xdotool key ctrl+t || abort "xdotool key failed"
    await_window "Values: P0=.*" || return 1
    end=$(deadline 10)
    # painted: more than one colour; holding still: the same as 100 ms before
    until [ -s "$last" ] && [ "$(convert "$shot" -format %k info: 2>/dev/null)" -gt 1 ] \
        && [ "$(compare -metric AE "$last" "$shot" /dev/null 2>&1)" = 0 ]; do
        [ "$(now)" -lt "$end" ] || return 1
        [ -s "$shot" ] && mv "$shot" "$last"
        import -window "$found" "$shot" 2>>"$out/import.log"
        sleep 0.1
    done
}

one_run C C ltr
one_run he_IL he_IL.UTF-8 rtl
one_run C-reverse C rtl -reverse
# Qt 6.4's -reverse turns the language's own direction round (Hebrew reversed is left-to-right);
# Qt 6.8's makes the application right-to-left whatever its language. The designed window is as
# under C either way.
if [ "$(printf '%s\n' 6.8 "$qt_version" | sort -V | head -n 1)" = 6.8 ]; then
    one_run he_IL-reverse he_IL.UTF-8 rtl -reverse
else
    one_run he_IL-reverse he_IL.UTF-8 ltr -reverse
fi

echo "screenshots in $out; took ${SECONDS}s"
[ "$fail" -eq 0 ] && echo "PASS" || { echo "--- qor output:"; cat "$out/qor.log"; }
exit "$fail"
