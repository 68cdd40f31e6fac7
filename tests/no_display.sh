#!/usr/bin/env bash
# Started where it can't show its window, QOR says why in one line, naming the platform and the
# display it was asked for, in the user's language, and exits with status 1 (no abort, no core
# dump), and every such line is said in German and Russian too. Settings that can't make a usable
# window are refused the same way, under a memory bound so that a program growing without end
# fails here instead of eating the machine. A display that never answers is given up after 10
# seconds. With the X server killed at any moment of the start-up, QOR says one line, never
# nothing and never only Xlib's.
#
#   no_display.sh QOR WORK_DIR LOCPATH
# QOR_KILL_RUNS sets how often the X server is killed during start-up (default 25).
qor=$1 work=$2 locpath=$3
fail=0
rm -rf "$work"
mkdir -p "$work"
work=$(cd "$work" && pwd)   # XDG_RUNTIME_DIR below must be absolute
xvfb_pid= screen_pid= qor_pid=
cleanup() {
    local pid
    for pid in $qor_pid $xvfb_pid $screen_pid ${silent_pid:-}; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# start_server VAR DEPTH: an X server of our own; its pid goes into VAR, its number into $display.
# Only clients holding this test's cookie get in (make_xauthority.sh says why: the runs below kill
# their server while the program connects).
start_server() {
    local file="$work/display-$1"
    rm -f "$file"
    if [ ! -s "$work/xauthority" ] && ! "$(dirname "$0")/make_xauthority.sh" "$work/xauthority"; then
        echo "FAIL: no X authority file (is xauth installed?)"
        fail=1
        return 1
    fi
    export XAUTHORITY=$work/xauthority
    Xvfb -displayfd 3 -auth "$XAUTHORITY" -screen 0 "1280x1024x$2" -nolisten tcp -noreset 3>"$file" \
        >"$work/xvfb-$1.log" 2>&1 &
    printf -v "$1" %s $!
    for _ in $(seq 200); do grep -q '^[0-9][0-9]*$' "$file" 2>/dev/null && break; sleep 0.05; done
    display=$(grep '^[0-9][0-9]*$' "$file" 2>/dev/null)
    [ -n "$display" ] || { echo "FAIL: an Xvfb of depth $2 did not come up: $(tail -n 3 "$work/xvfb-$1.log")"; fail=1; }
    [ -n "$display" ]
}

# check DESCRIPTION PATTERN COMMAND...: status 1 and one line matching PATTERN; where the command
# sets LC_ALL=C, the same again in German and Russian: one line starting "qor: ", translated.
check() {
    local what=$1 pattern=$2
    shift 2
    local out rc lang arg translated
    out=$("$@" 2>&1)
    rc=$?
    echo "$what: exit status $rc, output: $out"
    if [ "$rc" -ne 1 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || ! printf '%s' "$out" | grep -q -- "$pattern"; then
        echo "FAIL: $what: expected exit status 1 and one line matching '$pattern'"
        fail=1
    fi
    [ "${check_languages:-1}" = 1 ] || return 0
    for arg in "$@"; do
        case $arg in LC_ALL=C) ;; LC_ALL=*) return 0 ;; esac   # a row in a language of its own
    done
    for lang in de_DE.UTF-8 ru_RU.UTF-8; do
        translated=()
        for arg in "$@"; do
            [ "$arg" = LC_ALL=C ] && translated+=(LOCPATH="$locpath" LC_ALL=$lang) || translated+=("$arg")
        done
        [ "${#translated[@]}" -gt $# ] || continue
        out=$("${translated[@]}" 2>&1)
        rc=$?
        if [ "$rc" -ne 1 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || [ "${out#qor: }" = "$out" ] \
            || printf '%s' "$out" | grep -q -- "$pattern"; then
            echo "FAIL: $what, in $lang: expected exit status 1 and one translated line starting \"qor: \"; status $rc: $out"
            fail=1
        fi
    done
}

# an empty runtime directory: no Wayland compositor in it
mkdir -m 700 "$work/run"
# Under the sanitizers, the table of suppressions used is not printed at exit: each check here
# counts the lines said, and Qt 6.8's leak that lsan.supp names comes before any X connection.
# A leak not suppressed is still reported, and fails its check.
[ -n "${LSAN_OPTIONS:-}" ] && export LSAN_OPTIONS="$LSAN_OPTIONS:print_suppressions=0"
plain=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u QOR_DEBUG -u QT_SCALE_FACTOR -u QT_FONT_DPI
       -u QT_SCREEN_SCALE_FACTORS -u LANGUAGE LC_ALL=C XDG_RUNTIME_DIR="$work/run")
german=("${plain[@]}" LOCPATH="$locpath" LC_ALL=de_DE.UTF-8)
russian=("${plain[@]}" LOCPATH="$locpath" LC_ALL=ru_RU.UTF-8)
# a memory bound (a sanitizer's shadow memory needs an address space of its own: it has its own)
if ldd "$qor" 2>/dev/null | grep -q libasan; then
    bounded=(env ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=2000" timeout 60)
else
    bounded=(bash -c 'ulimit -v 4000000 && exec timeout 60 "$@"' bounded)
fi

check "no display" "^qor: no display" "${plain[@]}" "$qor"
# display numbers nothing listens on
check "unreachable DISPLAY" '^qor: cannot open the X display ":987" (DISPLAY); Qt: .*:987' \
    "${plain[@]}" DISPLAY=:987 "$qor"
check "-display names another display than DISPLAY" '^qor: cannot open the X display ":986" (from -display)' \
    "${plain[@]}" DISPLAY=:987 "$qor" -display :986
check "-display with no DISPLAY" '^qor: cannot open the X display ":985" (from -display)' "${plain[@]}" "$qor" -display :985
check "QT_QPA_PLATFORM=xcb with no DISPLAY" '^qor: cannot open an X display: DISPLAY is not set' \
    "${plain[@]}" QT_QPA_PLATFORM=xcb "$qor"
check "QT_QPA_PLATFORM=bogus" '^qor: there is no Qt platform plugin "bogus" (available: .*xcb' \
    "${plain[@]}" DISPLAY=:987 QT_QPA_PLATFORM=bogus "$qor"
check "-platform bogus" '^qor: there is no Qt platform plugin "bogus"' "${plain[@]}" DISPLAY=:987 "$qor" -platform bogus
check "QT_QPA_PLATFORM=wayland with no compositor" \
    '^qor: cannot connect to the Wayland compositor "qor-none" (WAYLAND_DISPLAY); Qt: ' \
    "${plain[@]}" WAYLAND_DISPLAY=qor-none QT_QPA_PLATFORM=wayland "$qor"
check "QT_QPA_PLATFORM=wayland, WAYLAND_DISPLAY unset" '^qor: cannot connect to the Wayland compositor "wayland-0" (WAYLAND_DISPLAY not set)' \
    "${plain[@]}" DISPLAY=:987 QT_QPA_PLATFORM=wayland "$qor"
check "QT_QPA_PLATFORM=eglfs with no graphics device" '^qor: the Qt platform "eglfs" could not start; Qt: ' \
    "${plain[@]}" QT_QPA_PLATFORM=eglfs QT_QPA_EGLFS_INTEGRATION=none "$qor"
check "QT_QPA_PLATFORM=linuxfb with no framebuffer" '^qor: the Qt platform "linuxfb" has no screen' \
    "${plain[@]}" "QT_QPA_PLATFORM=linuxfb:fb=$work/no-fb" "$qor"
# the plugin's chatter about what it opened is not the cause
check "-platform minimalegl with no graphics device" \
    '^qor: the Qt platform "minimalegl" could not start; Qt: Could not initialize egl display$' \
    "${plain[@]}" "$qor" -platform minimalegl
check "DISPLAY holding a newline" '^qor: cannot open the X display ":987\\nx" (DISPLAY); Qt: .*:987\\nx$' \
    "${plain[@]}" DISPLAY=$':987\nx' "$qor"
# QOR_DEBUG=1: the line first, then all that Qt said: its warning and its fatal message
out=$("${plain[@]}" QOR_DEBUG=1 DISPLAY=:987 "$qor" 2>&1)
rc=$?
echo "QOR_DEBUG=1 with an unreachable DISPLAY: exit status $rc, output: $out"
if [ "$rc" -ne 1 ] || ! printf '%s\n' "$out" | head -n 1 | grep -q '^qor: cannot open the X display ":987" (DISPLAY); Qt: ' \
    || ! printf '%s\n' "$out" | tail -n +2 | grep -q 'could not connect to display :987' \
    || ! printf '%s\n' "$out" | tail -n +2 | grep -q 'no Qt platform plugin could be initialized'; then
    echo "FAIL: with QOR_DEBUG=1, expected exit status 1, the line, then all that Qt said"
    fail=1
fi

# An X display that accepts the connection and never answers (a port of the loopback that
# listens and says nothing): given up after 10 seconds, the display named.
python3 -u -c '
import socket
for n in range(100, 900):
    s = socket.socket()
    try:
        s.bind(("127.0.0.1", 6000 + n))
        break
    except OSError:
        s.close()
s.listen(16)
print(n)
held = []
while True:
    held.append(s.accept()[0])
' >"$work/silent-display" &
silent_pid=$!
for _ in $(seq 100); do [ -s "$work/silent-display" ] && break; sleep 0.05; done
silent=127.0.0.1:$(cat "$work/silent-display")
check_languages=0 check "an X display that never answers" "^qor: the X display \"$silent\" (DISPLAY) did not answer within 10 seconds$" \
    "${plain[@]}" DISPLAY="$silent" timeout 30 "$qor"
kill "$silent_pid" && wait "$silent_pid" 2>/dev/null
silent_pid=

# in the user's language
check "no display, in German" '^qor: keine Anzeige: ' "${german[@]}" "$qor"
check "unreachable DISPLAY, in Russian" '^qor: не удаётся открыть X-дисплей ":987" (DISPLAY); Qt: ' "${russian[@]}" DISPLAY=:987 "$qor"
check "-display, in German" '^qor: die X-Anzeige ":986" (aus -display) lässt sich nicht öffnen' "${german[@]}" "$qor" -display :986
check "QT_SCALE_FACTOR=0, in Russian" '^qor: при QT_SCALE_FACTOR="0" окно непригодно: масштаб должен быть числом не меньше 0,25$' "${russian[@]}" DISPLAY=:987 QT_SCALE_FACTOR=0 "$qor"

# An X server of 256 colours (8-bit PseudoColor): the styles can't draw there.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "FAIL: Xvfb and xdotool are needed (scripts/setup.sh installs them)"
    exit 1
fi
if start_server xvfb_pid 8; then
    check "8-bit X display" '^qor: the display.s colour depth of 8 bits is not supported' \
        "${plain[@]}" DISPLAY=":$display" "$qor"
    kill "$xvfb_pid" && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
fi

# A crash while connecting (here sent, while an X server that never answers holds the program in
# its start-up): said to be one, and the status a crash has.
if start_server xvfb_pid 24; then
    kill -STOP "$xvfb_pid"
    "${plain[@]}" DISPLAY=":$display" "$qor" >"$work/crash.log" 2>&1 &
    qor_pid=$!
    for _ in $(seq 400); do
        ls -l "/proc/$qor_pid/fd" 2>/dev/null | grep -q 'socket:' && break
        sleep 0.05
    done
    kill -SEGV "$qor_pid"
    wait "$qor_pid"
    rc=$?
    qor_pid=
    said=$(cat "$work/crash.log")
    echo "a crash while connecting: exit status $rc, output: $said"
    if [ "$rc" -ne $((128 + 11)) ] || [ "$(printf '%s\n' "$said" | wc -l)" -ne 1 ] \
        || ! printf '%s' "$said" | grep -q "^qor: Qt crashed (Segmentation fault) while connecting to the X display \":$display\" (DISPLAY)$"; then
        echo "FAIL: a crash while connecting: expected status 139 and one line saying Qt crashed"
        fail=1
    fi
    kill -9 "$xvfb_pid" && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
fi

if start_server screen_pid 24; then
    screen=":$display"
    # Settings Qt takes that make no usable window: refused before a window is tried.
    for factor in 0 nan inf -1 0.01; do
        check "QT_SCALE_FACTOR=$factor" "^qor: QT_SCALE_FACTOR=\"$factor\" cannot make a usable window" \
            "${bounded[@]}" "${plain[@]}" DISPLAY="$screen" QT_SCALE_FACTOR="$factor" "$qor"
    done
    check "QT_SCALE_FACTOR=1e6" '^qor: a scale of 1e+06 (QT_SCALE_FACTOR="1e6") cannot make a usable window: the screen holds 0×0 pixels' \
        "${bounded[@]}" "${plain[@]}" DISPLAY="$screen" QT_SCALE_FACTOR=1e6 "$qor"
    check "QT_FONT_DPI=100000" '^qor: a scale of 1042 (QT_FONT_DPI="100000") cannot make a usable window: the screen holds 1×1 pixels' \
        "${bounded[@]}" "${plain[@]}" DISPLAY="$screen" QT_FONT_DPI=100000 "$qor"
    check "QT_FONT_DPI=1" '^qor: a scale of 0.01042 (QT_FONT_DPI="1") cannot make a usable window' \
        "${bounded[@]}" "${plain[@]}" DISPLAY="$screen" QT_FONT_DPI=1 "$qor"

    # A Wayland socket that is not a compositor's (the X server's): Qt's Wayland thread ends the
    # process with _exit() as soon as the connection breaks, also with QOR_DEBUG=1; or the main
    # thread finds no screen first; or (Qt 6.8) the connection fails before either.
    ln -s "/tmp/.X11-unix/X$display" "$work/run/x-socket"
    for _ in 1 2 3 4 5; do
        check "WAYLAND_DISPLAY naming an X server's socket" \
            '^qor: \(start-up ended early while connecting to the Wayland compositor "x-socket" (WAYLAND_DISPLAY)\|cannot connect to the Wayland compositor "x-socket" (WAYLAND_DISPLAY)\|the Qt platform "wayland" has no screen to show the window on\); Qt: ' \
            "${plain[@]}" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=x-socket "$qor"
    done
    out=$("${plain[@]}" QOR_DEBUG=1 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=x-socket "$qor" 2>&1)
    rc=$?
    echo "the same with QOR_DEBUG=1: exit status $rc, output: $out"
    if [ "$rc" -ne 1 ] || ! printf '%s\n' "$out" | head -n 1 | grep -q '^qor: .*"wayland\|^qor: .*"x-socket"'; then
        echo "FAIL: with QOR_DEBUG=1, expected exit status 1 and the line first"
        fail=1
    fi

    # How long start-up takes here and now, up to the window shown: the X server is then killed
    # at random moments over that span.
    start=$(now_ms)
    "${plain[@]}" DISPLAY="$screen" "$qor" >"$work/shown.log" 2>&1 &
    qor_pid=$!
    until DISPLAY="$screen" xdotool search --onlyvisible --name '^QOR$' >/dev/null 2>&1; do
        kill -0 "$qor_pid" 2>/dev/null || break
        [ $(($(now_ms) - start)) -lt 20000 ] || break
        sleep 0.01
    done
    span=$(($(now_ms) - start))
    kill "$qor_pid" 2>/dev/null
    wait "$qor_pid" 2>/dev/null
    qor_pid=
fi
kill "$screen_pid" 2>/dev/null && wait "$screen_pid" 2>/dev/null
screen_pid=

# The X server killed during start-up: at least one line, whatever the moment; a crash inside Qt
# says so and ends as a crash.
if [ -n "${span:-}" ]; then
    runs=${QOR_KILL_RUNS:-25} silent=0 crashes=0 unexplained=0
    : >"$work/killed-lines"
    for _ in $(seq "$runs"); do
        start_server xvfb_pid 24 || break
        "${plain[@]}" DISPLAY=":$display" timeout 30 "$qor" >"$work/killed.log" 2>&1 &
        qor_pid=$!
        delay=$((RANDOM % (span + span / 5 + 1)))
        sleep "$((delay / 1000)).$(printf %03d $((delay % 1000)))"
        kill -9 "$xvfb_pid"
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
        wait "$qor_pid"
        rc=$?
        qor_pid=
        first=$(head -n 1 "$work/killed.log")
        echo "status $rc: ${first:0:90}" >>"$work/killed-lines"
        if [ ! -s "$work/killed.log" ]; then
            silent=$((silent + 1))
            echo "FAIL: killed after ${delay} ms: exit status $rc and nothing said"
        elif [ "$rc" -ne 0 ] && { [ "$(wc -l <"$work/killed.log")" -ne 1 ] || [ "${first#qor: }" = "$first" ]; }; then
            unexplained=$((unexplained + 1))
            echo "FAIL: killed after ${delay} ms: status $rc and not one line starting \"qor: \": $(tr '\n' '|' <"$work/killed.log")"
        elif [ "$rc" -ge 128 ] && ! grep -q '^qor: Qt crashed' "$work/killed.log"; then
            unexplained=$((unexplained + 1))
            echo "FAIL: killed after ${delay} ms: a crash (status $rc) not said to be one: $first"
        elif [ "$rc" -eq 0 ] || [ "$rc" -eq 124 ]; then
            unexplained=$((unexplained + 1))
            echo "FAIL: killed after ${delay} ms: exit status $rc: $first"
        fi
        [ "$rc" -ge 128 ] && [ "$rc" -ne 124 ] && crashes=$((crashes + 1))
    done
    echo "X server killed during start-up (over ${span} ms): $runs runs, $silent silent, $crashes crashes; what was said:"
    sed 's/:[0-9][0-9]*"/:N"/g; s/display :[0-9]*/display :N/g' "$work/killed-lines" | sort | uniq -c
    [ $((silent + unexplained)) -eq 0 ] || fail=1
fi
[ "$fail" -eq 0 ] && echo PASS
exit "$fail"
