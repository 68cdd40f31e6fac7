#!/usr/bin/env bash
# The real window (its own Xvfb) ended from outside by its connection: another program killing
# it (xdotool windowkill, what xkill does) ends QOR with status 1 and a line that says so; the X
# server itself going away too, with a line that says the X server ended.
#
#   killed_window.sh QOR OUTPUT_DIR
set -u
qor=$1 out=$2
mkdir -p "$out"
rm -f "$out"/*.txt "$out"/*.log
. "$(dirname "$0")/xlib.sh"
require_tools Xvfb xdotool xwininfo xdpyinfo
# a runtime folder of its own, so that Qt has nothing to say about it
rm -rf "$out/run"
mkdir -m 700 "$out/run"
export XDG_RUNTIME_DIR="$out/run"

# The window killed by another program; the X server lives on.
start_xvfb
start_qor
xdotool windowkill "$win" || abort "xdotool windowkill failed"
wait_exit 10 || abort "QOR still runs 10s after its window was killed"
said=$(cat "$out/qor.log")
if [ "$exit_status" -eq 1 ] && [ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] \
    && printf '%s' "$said" | grep -q "^qor: the window was closed by another program, which cut its connection to the X display \"$DISPLAY\" (DISPLAY) (as xkill does)$"; then
    pass "windowkill: status 1, said: $said"
else
    failed "windowkill: status $exit_status (expected 1 and the one line saying another program closed it), said: $said"
fi
xdpyinfo >/dev/null 2>&1 || failed "the X server did not live on after the window was killed"

# The X server killed under the window: not another program's doing.
start_qor
kill -9 "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=
wait_exit 10 || abort "QOR still runs 10s after its X server was killed"
said=$(cat "$out/qor.log")
if [ "$exit_status" -eq 1 ] && [ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] \
    && printf '%s' "$said" | grep -q "^qor: the connection to the X display \"$DISPLAY\" (DISPLAY) broke: the X server ended"; then
    pass "X server killed: status 1, said: $said"
else
    failed "X server killed: status $exit_status (expected 1 and the one line saying the X server ended), said: $said"
fi

[ "$fail" -eq 0 ] && echo PASS
exit "$fail"
