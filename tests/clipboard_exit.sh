#!/usr/bin/env bash
# The real window (its own Xvfb) closed after a copy, with a clipboard manager running: one that
# never answers costs QOR its own bound of the hand-over (2 seconds), not Qt's 5; one that does
# answer keeps the copied text after QOR is gone.
#
#   clipboard_exit.sh QOR OUTPUT_DIR CLOSE_WINDOW FAKE_CLIPBOARD_MANAGER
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

# start_manager MODE: the manager reads stdin until it closes, a pipe held open here.
start_manager() {
    rm -f "$out/manager.in"
    mkfifo "$out/manager.in"
    exec 4<>"$out/manager.in"
    "$manager" "$1" <"$out/manager.in" >"$out/manager.log" 2>&1 &
    manager_pid=$!
    load_pids+=" $manager_pid"   # ended on exit with the rest
    local end
    end=$(deadline 10)
    until grep -q '^ready$' "$out/manager.log" 2>/dev/null; do
        kill -0 "$manager_pid" 2>/dev/null || abort "the clipboard manager exited: $(cat "$out/manager.log")"
        [ "$(now)" -lt "$end" ] || abort "the clipboard manager did not take CLIPBOARD_MANAGER within 10s"
        sleep 0.05
    done
}

# copy_and_close: Ctrl+C in a new window, which is then closed; sets copied and closed.
copy_and_close() {
    start_qor
    focus_qor
    xdotool key --window "$win" ctrl+c || abort "xdotool key failed"
    local end
    end=$(deadline 10)
    until xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -q 'image/png'; do
        [ "$(now)" -lt "$end" ] || abort "Ctrl+C put no picture on the clipboard within 10s"
        sleep 0.05
    done
    copied=$(xclip -o -selection clipboard -t UTF8_STRING)
    "$close_window" "$win" || abort "could not send the window WM_DELETE_WINDOW"
    closed=$(now_ms)
}

# ended WHAT: QOR ended with status 0 in less than Qt's 5 seconds after the close (Qt's wait
# begins after it; the time taken is seen by polling, so never less than it was).
ended() {
    wait_exit 15 || { failed "$1: QOR still runs 15s after its window was closed"; return; }
    local took=$(($(now_ms) - closed))
    if [ "$exit_status" -ne 0 ]; then
        failed "$1: QOR ended with status $exit_status: $(tail -n 3 "$out/qor.log")"
    elif [ "$took" -ge 4800 ]; then
        failed "$1: QOR ended $took ms after its window was closed (Qt alone waits 5 s for the manager)"
    else
        pass "$1: QOR ended $took ms after the window closed, status 0"
    fi
}

start_manager silent
copy_and_close
ended "a manager that never answers"
stop_pid "$manager_pid"
[ -n "${qor_pid:-}" ] && stop_pid "$qor_pid"
qor_pid=

start_manager keep
copy_and_close
ended "a manager that keeps the clipboard"
[ -n "$copied" ] || failed "the copy put no text on the clipboard"
kept=$(timeout 5 xclip -o -selection clipboard -t UTF8_STRING 2>/dev/null)
if [ -n "$copied" ] && [ "$kept" = "$copied" ]; then
    pass "the manager kept the copied text ($(grep kept "$out/manager.log"))"
else
    failed "after QOR ended the clipboard holds $(printf %s "$kept" | wc -c) bytes, not the $(printf %s "$copied" | wc -c) copied"
fi

[ "$fail" -eq 0 ] && echo PASS
exit "$fail"
