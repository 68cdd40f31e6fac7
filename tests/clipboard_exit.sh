#!/usr/bin/env bash
# The real window (its own Xvfb) closed after a copy, with a clipboard manager that never
# answers: QOR ends within its own bound of the hand-over (2 seconds), not Qt's 5.
#
#   clipboard_exit.sh QOR OUTPUT_DIR CLOSE_WINDOW SILENT_CLIPBOARD_MANAGER
set -u
qor=$1 out=$2 close_window=$3 manager=$4
mkdir -p "$out"
rm -f "$out"/*.txt "$out"/*.log
. "$(dirname "$0")/xlib.sh"
require_tools Xvfb xdotool xwininfo xclip
rm -rf "$out/run"
mkdir -m 700 "$out/run"
export XDG_RUNTIME_DIR="$out/run"

start_xvfb
# the manager reads stdin until it closes: a pipe held open here
rm -f "$out/manager.in"
mkfifo "$out/manager.in"
exec 4<>"$out/manager.in"
"$manager" <"$out/manager.in" >"$out/manager.log" 2>&1 &
manager_pid=$!
load_pids+=" $manager_pid"   # ended on exit with the rest
end=$(deadline 10)
until grep -q '^ready$' "$out/manager.log" 2>/dev/null; do
    kill -0 "$manager_pid" 2>/dev/null || abort "the clipboard manager exited: $(cat "$out/manager.log")"
    [ "$(now)" -lt "$end" ] || abort "the clipboard manager did not take CLIPBOARD_MANAGER within 10s"
    sleep 0.05
done

start_qor
focus_qor
xdotool key --window "$win" ctrl+c || abort "xdotool key failed"
end=$(deadline 10)
until xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -q 'image/png'; do
    [ "$(now)" -lt "$end" ] || abort "Ctrl+C put no picture on the clipboard within 10s"
    sleep 0.05
done
"$close_window" "$win" || abort "could not send the window WM_DELETE_WINDOW"
closed=$(now_ms)
wait_exit 4 || { kill -0 "$qor_pid" 2>/dev/null; failed "QOR still runs 4s after its window was closed (Qt alone waits 5s for the clipboard manager)"; }
if [ -z "$qor_pid" ]; then
    took=$(($(now_ms) - closed))
    [ "$exit_status" -eq 0 ] && pass "QOR ended ${took} ms after the window closed, status 0" \
        || failed "QOR ended with status $exit_status: $(tail -n 3 "$out/qor.log")"
fi
[ "$fail" -eq 0 ] && echo PASS
exit "$fail"
