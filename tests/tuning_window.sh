#!/usr/bin/env bash
# Tuning as a user does it in the real window (an X server of the test's own), by keyboard:
# a typed value out of range is refused with its reason, not cut to fit, and typed values
# (Ctrl+E) give the curve that presses give, Ctrl+Z and Ctrl+Y take it back and again; a press
# after a redo is a step of its own; the design-point dialog shows its points and the answer on the chart while open and
# leaves the points after Apply; the values window opens beside the main window, follows the
# curve, and the main window's keys work from it: Ctrl+S saves, F1 opens the keys' help.
#
#   tuning_window.sh QOR OUTDIR CURVE_PIXELS
qor=$1 out=$2 curve_pixels=$3
rm -rf "$out"
mkdir -p "$out/home"
. "$(dirname "$0")/xlib.sh"
require_tools Xvfb xdotool xwininfo import convert
read_plot
"$curve_pixels" 23 14 >"$out/typed.txt" 2>>"$out/curve_pixels.log" || abort "curve_pixels failed"
"$curve_pixels" 20 15 >"$out/design.txt" 2>>"$out/curve_pixels.log" || abort "curve_pixels failed"
"$curve_pixels" 22 10 >"$out/p22.txt" 2>>"$out/curve_pixels.log" || abort "curve_pixels failed"
"$curve_pixels" 23 10 >"$out/p23.txt" 2>>"$out/curve_pixels.log" || abort "curve_pixels failed"
start_xvfb
export HOME=$out/home XDG_CONFIG_HOME=$out/home/.config LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
cd "$HOME" || abort "no home"

# in_window TITLE: waits for a visible window titled exactly TITLE and gives it the focus; sets
# `dialog`.
in_window() {
    await_window "$1" 15 || { failed "no window \"$1\" within 15s"; return 1; }
    dialog=$found
    timeout 5 xdotool windowfocus --sync "$dialog" || { failed "could not focus \"$1\""; return 1; }
}
# blue_at X Y: whether the screenshot $out/shot.miff has a blue pixel within 6 of the plot's
# point (data X = Tko, Y = Tul), mapped through the plot's edges (0..100 across, -45..25 up).
blue_at() {
    local px py
    px=$(((left + (right - left) * $1 / 100) + wx)) py=$(((bottom - (bottom - top) * ($2 + 45) / 70) + wy))
    local r g b
    while IFS=, read -r r g b; do
        [ "$b" -gt 180 ] && [ "$r" -lt 120 ] && [ "$g" -lt 120 ] && return 0
    done < <(convert "$out/shot.miff" -crop 13x13+$((px - 6))+$((py - 6)) +repage -depth 8 txt:- 2>/dev/null \
                 | sed -n 's/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p')
    return 1
}

start_qor
await_curve start || abort "the starting curve is not shown"
focus_qor

# height_of WINDOW: its height on the screen
height_of() { xwininfo -id "$1" | sed -n 's/^ *Height: *//p'; }

# typed values: 51 for P0 is refused, the dialog stays and a line with the reason appears (the
# dialog grows by it) while the curve stays as it was (the dialog moved off the plot to see it);
# then, in the same dialog, the curve of 23 and 14, as three presses of P0's >> and four of P2's
# >> give
xdotool key ctrl+e
if in_window "P0 and P2"; then
    xdotool windowmove --sync "$dialog" $((wx + $(xwininfo -id "$win" | sed -n 's/^ *Width: *//p') + 20)) "$wy"
    opened=$(height_of "$dialog")
    xdotool key ctrl+a && xdotool type "51" && xdotool key Return
    end=$(deadline 10)
    until [ "$(height_of "$dialog" 2>/dev/null || echo 0)" -gt "$opened" ] || [ "$(now)" -ge "$end" ]; do sleep 0.05; done
    now_high=$(height_of "$dialog" 2>/dev/null)
    if [ "${now_high:-0}" -gt "$opened" ]; then
        pass "typed P0 51: refused, the reason shown in the dialog"
    else
        failed "typed P0 51: no reason shown (the dialog is ${now_high:-gone}, was $opened high)"
    fi
    if await_curve start 2; then pass "typed P0 51, Enter: the curve is unchanged"; else failed "typed P0 51 changed the curve"; fi
    xdotool key ctrl+a && xdotool type "23" && xdotool key Tab ctrl+a && xdotool type "14" && xdotool key Return
    if await_curve typed; then pass "then typed P0 23, P2 14 show their curve"; else failed "typed values did not show the curve of 23, 14"; fi
fi
focus_qor
xdotool key ctrl+z
if await_curve start; then pass "Ctrl+Z brings back P0 20, P2 10"; else failed "Ctrl+Z did not bring back the start"; fi
xdotool key ctrl+y
if await_curve typed; then pass "Ctrl+Y takes the typed values again"; else failed "Ctrl+Y did not redo"; fi
xdotool key ctrl+z
await_curve start || failed "the second Ctrl+Z did not bring back the start"

# a redo ends the run of presses: from P0's << (the focus at start) Tab to its >>, two presses
# (22), Ctrl+Z (20), Ctrl+Shift+Z (22), one press (23): Ctrl+Z takes back that press alone
focus_qor
xdotool key Tab space space
if await_curve p22; then
    xdotool key ctrl+z && await_curve start || failed "Ctrl+Z did not take back two presses"
    xdotool key ctrl+shift+z && await_curve p22 || failed "Ctrl+Shift+Z did not redo two presses"
    xdotool key space && await_curve p23 || failed "a press after the redo did not give P0 23"
    xdotool key ctrl+z
    if await_curve p22; then pass "Ctrl+Z after redo and a press takes back the press alone"; else
        failed "Ctrl+Z after redo and a press did not give P0 22"; fi
    xdotool key ctrl+z shift+Tab
    await_curve start || failed "the last Ctrl+Z did not bring back the start"
else
    failed "Tab, two Spaces did not give P0 22"
fi

# the design point: its points and the answer's curve on the chart while the dialog is open
xdotool key ctrl+d
if in_window "Design point"; then
    # the points (-20, 80) and (10, 35): P0 20, P2 15 goes through both
    xdotool type -- "-20" && xdotool key Tab && xdotool type "80" && xdotool key Tab space Tab
    xdotool type "10" && xdotool key Tab && xdotool type "35"
    end=$(deadline 10)
    until screenshot "$out/shot.miff" && blue_at 80 -20 && blue_at 35 10 && blue_at 50 0; do
        [ "$(now)" -lt "$end" ] || break
        sleep 0.1
    done
    cp "$out/shot.miff" "$out/dialog-open.miff"
    if blue_at 80 -20 && blue_at 35 10 && blue_at 50 0; then
        pass "the wanted points and the answer's curve are drawn while the dialog is open"
    else
        failed "no blue points or preview on the chart (see dialog-open.miff)"
    fi
    xdotool key Return
    if await_curve design; then pass "Apply shows the answer's curve"; else failed "Apply did not show P0 20, P2 15"; fi
    screenshot "$out/shot.miff"
    if blue_at 80 -20 && blue_at 35 10; then pass "the points stay after Apply"; else failed "the points went with Apply"; fi
    focus_qor
    xdotool key ctrl+z
    if await_curve start; then pass "Ctrl+Z after Apply brings back P0 20, P2 10"; else failed "Ctrl+Z did not undo the design point"; fi
fi

# the values window: beside the main window, and the main window's keys work from it
focus_qor
xdotool key ctrl+t
if in_window "Values: P0=20, P2=10"; then
    read -r vx < <(xwininfo -id "$dialog" | sed -n 's/^ *Absolute upper-left X: *//p')
    ww=$(xwininfo -id "$win" | sed -n 's/^ *Width: *//p')
    if [ "$vx" -ge $((wx + ww)) ]; then pass "the values window opens beside the main window"; else
        failed "the values window opened at x $vx, over the main window ($wx + $ww)"; fi
    xdotool key ctrl+s
    if in_window "Save the Curve"; then
        xdotool key ctrl+a && xdotool type --delay 5 "from-values.csv" && xdotool key Return
        end=$(deadline 15)
        until [ -s "$HOME/from-values.csv" ] || [ "$(now)" -ge "$end" ]; do sleep 0.05; done
        if [ "$(head -n 1 "$HOME/from-values.csv" 2>/dev/null | tr -d '\r')" = 'Тул,"Тко: P0=20, P2=10"' ]; then
            pass "Ctrl+S from the values window saved the table"
        else
            failed "Ctrl+S from the values window wrote no table: $(head -c 80 "$HOME/from-values.csv" 2>&1)"
        fi
    fi
    in_window "Values: P0=20, P2=10" && xdotool key F1
    if await_window "Keys and mouse" 15; then pass "F1 from the values window opens the keys' help"; else
        failed "F1 from the values window opened nothing"; fi
fi

# frame_of WINDOW: "x y w h" of WINDOW with the frame the window manager put around it.
frame_of() {
    local info x y w h extents l=0 r=0 t=0 b=0
    info=$(xwininfo -id "$1") || return 1
    x=$(echo "$info" | sed -n 's/^ *Absolute upper-left X: *//p')
    y=$(echo "$info" | sed -n 's/^ *Absolute upper-left Y: *//p')
    w=$(echo "$info" | sed -n 's/^ *Width: *//p')
    h=$(echo "$info" | sed -n 's/^ *Height: *//p')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] && IFS=, read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# placement_on SCREEN: on a screen of that size under openbox, Ctrl+T then Ctrl+D: where the
# screen has room for them neither window hides any of the plot, and the dialog not the values
# window; where it has none, the dialog hides no more than the least any place on the screen
# would (searched in steps of 4 pixels, give or take the spacing between windows).
placement_on() {
    local screen=$1 size values design plot
    xlib_cleanup
    start_xvfb "${screen}x24"
    openbox --sm-disable --config-file /dev/null >"$out/openbox-$screen.log" 2>&1 &
    load_pids+=" $!"
    local end
    end=$(deadline 10)
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        [ "$(now)" -lt "$end" ] || abort "openbox did not come up: $(tail -n 3 "$out/openbox-$screen.log")"
        sleep 0.05
    done
    start_qor
    await_curve start || { failed "$screen: the window shows no curve"; return; }
    focus_qor
    xdotool key ctrl+t
    in_window "Values: P0=20, P2=10" || return
    values=$(frame_of "$dialog")
    focus_qor
    xdotool key ctrl+d
    in_window "Design point" || return
    design=$(frame_of "$dialog")
    plot="$((wx + left)) $((wy + top)) $((right - left + 1)) $((bottom - top + 1))"
    read -r sw sh <<<"${screen/x/ }"
    echo "$screen: plot $plot, values window $values, dialog $design"
    awk -v sw="$sw" -v sh="$sh" -v plot="$plot" -v values="$values" -v design="$design" -v screen="$screen" '
        function over(ax, ay, aw, ah, bx, by, bw, bh,   w, h) {
            w = (ax + aw < bx + bw ? ax + aw : bx + bw) - (ax > bx ? ax : bx)
            h = (ay + ah < by + bh ? ay + ah : by + bh) - (ay > by ? ay : by)
            return w > 0 && h > 0 ? w * h : 0
        }
        # the least a window of w x h hides of the plot (and of the values window, if asked)
        function least(w, h, withValues,   x, y, c, m) {
            m = -1
            for (y = 0; y + h <= sh; y += 4)
                for (x = 0; x + w <= sw; x += 4) {
                    c = over(x, y, w, h, p[1], p[2], p[3], p[4])
                    if (withValues) c += over(x, y, w, h, v[1], v[2], v[3], v[4])
                    if (m < 0 || c < m) m = c
                }
            return m
        }
        BEGIN {
            split(plot, p, " "); split(values, v, " "); split(design, d, " ")
            bad = 0
            vh = over(v[1], v[2], v[3], v[4], p[1], p[2], p[3], p[4])
            if (least(v[3], v[4], 0) == 0 && vh > 0) { print "FAIL: " screen ": the values window hides " vh " px of the plot, where there is room"; bad = 1 }
            dh = over(d[1], d[2], d[3], d[4], p[1], p[2], p[3], p[4]) + over(d[1], d[2], d[3], d[4], v[1], v[2], v[3], v[4])
            m = least(d[3], d[4], 1)
            if (dh > m + 6 * (d[3] + d[4])) { print "FAIL: " screen ": the dialog hides " dh " px of the plot and the values window, " m " at the least"; bad = 1 }
            if (over(d[1], d[2], d[3], d[4], v[1], v[2], v[3], v[4]) > 0 && least(d[3], d[4], 1) == 0) { print "FAIL: " screen ": the dialog covers the values window"; bad = 1 }
            if (!bad) print "PASS: " screen ": the values window hides " vh " px of the plot, the dialog " dh " px of it and of the values window (" m " at the least)"
            exit bad
        }' || fail=1
}
require_tools openbox xprop awk
placement_on 1366x768
placement_on 1920x1080

exit "$fail"
