#!/usr/bin/env bash
# Keys typed faster than the clock ticks, on the real window under CPU load: `xdotool key
# --delay 0` sends twenty presses and releases within a millisecond or two, as scripts,
# switch-access and voice-control tools do, and a busy X server delivers them alike. Each press
# must step P0 once, Space on P0's ">>" and Return on its "<<", ten times each.
#
#   fast_keys.sh QOR OUTPUT_DIR CURVE_PIXELS
set -u
qor=$1 out=$2 curve_pixels=$3
mkdir -p "$out"
rm -f "$out"/*.miff "$out"/*.png "$out"/*.txt "$out"/*.log
. "$(dirname "$0")/xlib.sh"
require_tools Xvfb xdotool xwininfo import convert

Presses=20 Rounds=10

# expect P0 P2: the file curve_pixels writes for them (made once); prints its name
expect() {
    local f="$out/p$1-$2.txt"
    [ -s "$f" ] || "$curve_pixels" "$1" "$2" >"$f" 2>>"$out/curve_pixels.log" || abort "curve_pixels $1 $2 failed"
    echo "p$1-$2"
}

# which_p0 P2 EXPECTED LOW HIGH: waits until the screen shows the curve of P2 with EXPECTED or,
# failing that, any P0 in LOW..HIGH, and prints that P0 (nothing if none matched in time).
which_p0() {
    local p2=$1 expected=$2 low=$3 high=$4 end p name candidates
    [ "$low" -lt 0 ] && low=0
    [ "$high" -gt 50 ] && high=50
    [ "$expected" -lt 0 ] && expected=0
    [ "$expected" -gt 50 ] && expected=50
    candidates="$expected $(seq "$low" "$high" | grep -vx -e "$expected")"
    end=$(deadline 10)
    while :; do
        screenshot "$out/now.miff" || abort "no screenshot (see $out/import.log)"
        for p in $candidates; do
            name=$(expect "$p" "$p2")
            check_shot "$out/now.miff" "$out/$name.txt" && { cp "$out/now.miff" "$out/$name.miff"; echo "$p"; return 0; }
            # the expected curve alone while there is time: the others only name a fault
            [ "$(now)" -lt "$end" ] && break
        done
        [ "$(now)" -lt "$end" ] || return 1
        kill -0 "$qor_pid" 2>/dev/null || abort "qor exited"
        sleep 0.2
    done
}

keys() { xdotool key "$@" || abort "xdotool key $* failed"; }
burst() { keys --delay 0 $(for _ in $(seq "$Presses"); do printf '%s ' "$1"; done); }

start_xvfb
start_qor
focus_qor
[ "$(which_p0 10 20 20 20)" = 20 ] || abort "the starting curve is not shown"

start_load
echo "load: pids$load_pids"

p0=20 p2=10 counts=()
# check_burst KEY DIRECTION MARKER: after a burst on P0's ">>" (DIRECTION 1) or "<<" (-1), the
# MARKER keys raise P2 by one at the usual pace; once P2 shows it, every press of the burst has
# been handled, so the P0 on screen is final. (Where dropped presses left P0 near 0 or 50, a
# later count stops at the bound.)
check_burst() {
    local key=$1 dir=$2 marker=$3 got steps
    keys $marker
    p2=$((p2 + 1))
    if [ "$dir" -gt 0 ]; then
        got=$(which_p0 "$p2" $((p0 + Presses)) "$p0" $((p0 + Presses + 1)))
    else
        got=$(which_p0 "$p2" $((p0 - Presses)) $((p0 - Presses - 1)) "$p0")
    fi
    [ -n "$got" ] || { failed "$key x$Presses: P0 is not within $Presses steps of $p0 (P2=$p2)"; counts+=("?"); return; }
    steps=$(((got - p0) * dir))
    counts+=("$steps")
    [ "$steps" -eq "$Presses" ] && pass "$key x$Presses within a millisecond stepped P0 $steps times" \
        || failed "$key x$Presses within a millisecond stepped P0 $steps times"
    p0=$got
}

# The focus starts on P0's "<<"; Tab moves to its ">>". From ">>", "Tab Return shift+Tab" presses
# P2's ">>" and comes back.
keys Tab
for round in $(seq "$Rounds"); do
    burst space
    check_burst space 1 "Tab Return shift+Tab"
    keys shift+Tab
    burst Return
    check_burst Return -1 "Tab Tab Return shift+Tab shift+Tab"
    keys Tab
done
echo "steps per burst of $Presses (space, Return alternately): ${counts[*]}"

stop_load
echo "took ${SECONDS}s"
[ "$fail" -eq 0 ] && echo "PASS" || { echo "--- qor output:"; cat "$out/qor.log"; }
exit "$fail"
