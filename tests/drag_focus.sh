#!/usr/bin/env bash
# Drags cut short on the real window (its own Xvfb): whatever takes the focus from the window
# while a button is held (the focus set to the root window or to none, the window unmapped,
# another window activated or newly mapped under openbox), the window shows at once, with the
# button still down, exactly what it showed before the press; the late release changes nothing.
# And a copy during a zoom drag puts the chart on the clipboard, not the rubber band.
#
#   drag_focus.sh QOR OUTPUT_DIR CURVE_PIXELS
set -u
qor=$1 out=$2 curve_pixels=$3
mkdir -p "$out"
rm -f "$out"/*.miff "$out"/*.png "$out"/*.txt "$out"/*.log
. "$(dirname "$0")/xlib.sh"
require_tools Xvfb xdotool xwininfo import convert compare xclip xmessage openbox

read_plot
chart_rect=841x457+168+24   # Chart1 in the window, as Unit1.ui places it

at() { xdotool mousemove $(($1 + wx)) $(($2 + wy)) || abort "xdotool mousemove failed"; }
park() { xdotool mousemove 1599 999; }

# window_shot NAME: the chart's pixels, cut from a screenshot, as NAME.png. Only the chart: the
# focused button's mark goes when the window loses the focus, as it should.
window_shot() {
    local size
    size=$(xwininfo -id "$win" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
    screenshot "$out/screen.miff" &&
        convert "$out/screen.miff" -crop "$size+$wx+$wy" +repage -crop "$chart_rect" +repage "$out/$1.png"
}
differing() { compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1; }
# await_shot NAME REF same|different [SECONDS]: shoots NAME until it is (or is not) REF.
await_shot() {
    local name=$1 ref=$2 want=$3 end n
    end=$(deadline "${4:-5}")
    while :; do
        window_shot "$name" && n=$(differing "$name" "$ref")
        if [ "$want" = same ]; then [ "$n" = 0 ] && return 0; else [ "$n" != 0 ] && return 0; fi
        [ "$(now)" -lt "$end" ] || { echo "  $name: $n pixels differ from $ref"; return 1; }
        kill -0 "$qor_pid" 2>/dev/null || abort "qor exited"
        sleep 0.1
    done
}

# cut_drag BUTTON NAME COMMAND...: a drag of BUTTON (1 zooms, 3 pans) from the plot's centre,
# seen on screen; then COMMAND takes the focus away with the button held.
cut_drag() {
    local button=$1 name=$2
    shift 2
    window_shot before || abort "screenshot failed"
    at "$cx" "$cy"
    xdotool mousedown "$button"
    at $((cx + 50)) $((cy + 40))
    at $((cx + 100)) $((cy + 80))
    await_shot dragging before different || abort "$name: the drag shows nothing on screen"
    "$@" || abort "$name: '$*' failed"
    if await_shot held before same; then
        pass "$name: the drag is abandoned with the button still held"
    else
        failed "$name: with the button still held, the window still shows the drag"
    fi
    at $((cx + 120)) $((cy + 90))
    xdotool mouseup "$button"
    park
    if await_shot released before same; then
        pass "$name: the late release changes nothing"
    else
        failed "$name: the late release zoomed or panned"
    fi
}

unmap_and_map() { xdotool windowunmap --sync "$win" && xdotool windowmap --sync "$win"; }

# Without a window manager.
start_xvfb
root=$(xdotool search --maxdepth 0 --name '' | head -n 1)
start_qor
focus_qor
await_curve start || abort "the starting curve is not shown"
cut_drag 1 "zoom, focus to the root window" xdotool windowfocus "$root"
focus_qor
cut_drag 3 "pan, focus to none" xdotool windowfocus 0
focus_qor
# the rubber band must not outlive the unmap: the pointer stays still after the map
cut_drag 1 "zoom, window unmapped and mapped again" unmap_and_map
focus_qor
cut_drag 3 "pan, window unmapped and mapped again" unmap_and_map

# A copy during a zoom drag: the clipboard gets the chart as it is, without the rubber band.
# clipboard_image NAME: waits for an image on the clipboard and saves it as NAME.png.
clipboard_image() {
    local end
    end=$(deadline 5)
    until xclip -selection clipboard -t image/png -o >"$out/$1.png" 2>/dev/null; do
        [ "$(now)" -lt "$end" ] || return 1
        sleep 0.1
    done
}
# empty_clipboard: a one-shot owner that serves one read and leaves the clipboard to nobody.
empty_clipboard() {
    echo x | xclip -selection clipboard -loops 1 -quiet >/dev/null 2>&1 &
    local pid=$!
    local end
    end=$(deadline 5)
    until [ "$(xclip -selection clipboard -o 2>/dev/null)" = x ]; do
        [ "$(now)" -lt "$end" ] || { stop_pid "$pid"; return 1; }
        sleep 0.05
    done
    wait "$pid"
}
focus_qor
empty_clipboard || abort "could not empty the clipboard"
xdotool key ctrl+c
clipboard_image copy_still || abort "Ctrl+C put no image on the clipboard"
empty_clipboard || abort "could not empty the clipboard"
at "$cx" "$cy"
xdotool mousedown 1
at $((cx + 100)) $((cy + 80))
await_shot dragging released different || abort "copy: the zoom drag shows nothing on screen"
xdotool key ctrl+c
clipboard_image copy_dragging || abort "Ctrl+C during a drag put no image on the clipboard"
xdotool mouseup 1
park
n=$(differing copy_dragging copy_still)
if [ "$n" = 0 ]; then
    pass "a copy during a zoom drag shows the chart without the rubber band"
else
    failed "a copy during a zoom drag differs in $n pixels from the chart's picture"
fi
stop_pid "$qor_pid"
qor_pid=

# Under openbox, where activating windows is the window manager's job.
openbox --sm-disable --config-file /dev/null >"$out/openbox.log" 2>&1 &
load_pids+=" $!"
end=$(deadline 10)
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    [ "$(now)" -lt "$end" ] || abort "openbox did not come up: $(tail -n 3 "$out/openbox.log")"
    sleep 0.05
done
start_qor
xdotool windowactivate --sync "$win" || abort "could not activate the window"
await_curve start || abort "the starting curve is not shown under openbox"
xmessage -geometry -0-0 other >/dev/null 2>&1 &
load_pids+=" $!"
await_window xmessage || abort "no xmessage window"
other=$found
xdotool windowactivate --sync "$win" || abort "could not activate the window"
cut_drag 1 "zoom, another window activated" xdotool windowactivate --sync "$other"
xdotool windowactivate --sync "$win"
new_window() {
    xmessage -geometry +0+0 new >/dev/null 2>&1 &
    load_pids+=" $!"
}
cut_drag 3 "pan, a new window takes the focus" new_window

echo "took ${SECONDS}s"
[ "$fail" -eq 0 ] && echo "PASS" || { echo "--- qor output:"; cat "$out/qor.log"; }
exit "$fail"
