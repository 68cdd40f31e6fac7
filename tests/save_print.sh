#!/usr/bin/env bash
# Save (Ctrl+S) and Print (Ctrl+P) in the real window on an X server of the test's own, the
# dialogs worked by the keyboard as a user does: the table saved through the file dialog is the
# curve the window started with (--p0 23 --p2 14); a print to a PDF file holds one page with
# the line naming P0 and P2, inside the page's margins; a save or a print to a file that fails
# (a file size limit, a full disk) says so in a message box, leaves an old file as it was and
# leaves no part of a new one; a save to a pipe nobody reads says so at once, and the window goes
# on answering and painting.
#
#   save_print.sh QOR OUTDIR CURVE_PIXELS
qor=$1
out=$2
curve_pixels=$3
rm -rf "$out"
mkdir -p "$out/home"
. "$(dirname "$0")/xlib.sh"
require_tools Xvfb xdotool xwininfo pdfinfo pdftotext prlimit import convert mkfifo
for values in "23 14" "22 14"; do
    "$curve_pixels" $values >"$out/curve-${values/ /-}.txt" 2>>"$out/curve_pixels.log" || abort "curve_pixels failed"
done
start_xvfb
# the dialogs start in the home folder and keep their settings there
export HOME=$out/home XDG_CONFIG_HOME=$out/home/.config LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=
cd "$HOME" || abort "no home"

# wait_window TITLE: waits for a visible window titled exactly TITLE; sets `dialog`.
wait_window() {
    await_window "$1" 15 || { failed "no window \"$1\" within 15s"; return 1; }
    dialog=$found
    timeout 5 xdotool windowfocus --sync "$dialog" || { failed "could not focus \"$1\""; return 1; }
}

# wait_file FILE: waits for FILE to exist, with something in it.
wait_file() {
    local end
    end=$(deadline 15)
    until [ -s "$1" ]; do
        [ "$(now)" -lt "$end" ] || { failed "$1 was not written within 15s"; return 1; }
        sleep 0.05
    done
}

# save_as NAME: Ctrl+S, the file's name typed over the proposed one, Return: a file in the
# folder the dialog opens, the home folder. Only the name is typed: xdotool types a letter the
# keyboard map lacks (the ü of a build folder's path) by remapping a key for a moment, which a
# slow program reads after the map has changed back.
save_as() {
    focus_qor
    xdotool key ctrl+s
    wait_window "Save the Curve" || return 1
    xdotool key ctrl+a && xdotool type --delay 5 "$1" && xdotool key Return
}

start_qor --p0 23 --p2 14

# the table, as the program writes it for the same values
save_as saved.tsv
if wait_file "$HOME/saved.tsv"; then
    if cmp -s "$HOME/saved.tsv" <(env -i PATH=/usr/bin:/bin "$qor" --table --p0 23 --p2 14); then
        pass "Ctrl+S saved the table of P0=23, P2=14"
    else
        failed "the saved table is not the curve of P0=23, P2=14: $(head -n 3 "$HOME/saved.tsv")"
    fi
fi

# a picture, its type chosen by the name
save_as saved.png
wait_file "$HOME/saved.png" && { file "$HOME/saved.png" | grep -q 'PNG image data, 841 x 457' \
    && pass "Ctrl+S saved the chart as a PNG" || failed "not the chart's PNG: $(file "$HOME/saved.png")"; }

# await_box: confirms a replace (Yes, by its mnemonic) if asked, and waits for the message box a
# failed save shows, also titled QOR; sets `box`, empty when none came within 15 s.
await_box() {
    local end confirm
    end=$(deadline 15)
    box=
    until [ -n "$box" ] || [ "$(now)" -gt "$end" ]; do
        confirm=$(xdotool search --onlyvisible --name "^Save the Curve\$" 2>/dev/null | grep -v "^$win\$" | tail -n1)
        if [ -n "$confirm" ]; then
            timeout 5 xdotool windowfocus --sync "$confirm" && xdotool key alt+y
        fi
        box=$(xdotool search --onlyvisible --name '^QOR$' 2>/dev/null | grep -v "^$win\$" | head -n1)
        sleep 0.1
    done
}

# A pipe nobody reads: opening it would wait for a reader with the window frozen; the failure is
# said at once instead, and the window then takes a press and paints its curve.
mkfifo "$HOME/pipe.png"
save_as pipe.png
await_box
if [ -z "$box" ]; then
    failed "no message box for a pipe nobody reads: the window waits for a reader"
    # a reader lets the waiting window go on with the rest
    cat "$HOME/pipe.png" >/dev/null &
    reader=$!
    end=$(deadline 15)
    while kill -0 "$reader" 2>/dev/null && [ "$(now)" -lt "$end" ]; do sleep 0.1; done
    stop_pid "$reader"
else
    pass "a save to a pipe nobody reads showed a message box at once"
    timeout 5 xdotool windowfocus --sync "$box" && xdotool key Return
    focus_qor
    xdotool key space   # P0's << has the focus
    if await_curve curve-22-14; then
        xdotool key ctrl+z
        await_curve curve-23-14 && pass "after the box the window takes a press and paints it" \
            || failed "Ctrl+Z did not bring back P0 23"
    else
        failed "after the box a press did not change the curve"
    fi
fi
rm -f "$HOME/pipe.png"

# Print: the dialog's own printer without a print server is a PDF file, named after the curve
focus_qor
xdotool key ctrl+p
if wait_window "Print"; then
    xdotool key Return
    pdf=$HOME/qor-P0-23-P2-14.pdf
    if wait_file "$pdf"; then
        # written whole: wait for the end of the PDF
        end=$(deadline 15)
        until tail -c 10 "$pdf" | grep -q '%%EOF' || [ "$(now)" -gt "$end" ]; do sleep 0.05; done
        pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
        text=$(pdftotext "$pdf" - | tr -s ' \n' '  ')
        if [ "$pages" = 1 ] && printf '%s' "$text" | grep -q "P0=23, P2=14, .*$(date +%Y)"; then
            pass "Ctrl+P printed one page with P0, P2 and the date"
        else
            failed "the printed PDF: $pages pages, text: $text"
        fi
        # the line's first word at least 10 mm (28.35 points, less a pixel's rounding) from the
        # page's left and top edges, within what a printer can print on
        read -r x y < <(pdftotext -bbox "$pdf" - | sed -n 's/.*<word xMin="\([0-9.]*\)" yMin="\([0-9.]*\)".*>P0=23,<.*/\1 \2/p' | head -n1)
        if [ -n "$x" ] && awk -v x="$x" -v y="$y" 'BEGIN { exit !(x >= 27.6 && y >= 27.6) }'; then
            pass "the printed line lies inside the margins (at $x, $y points)"
        else
            failed "the printed line is not inside 10 mm margins: at '$x', '$y' points"
        fi
    fi
fi

# A save that fails part way (the disk as good as full): a message box, the old file kept.
printf 'old' >"$HOME/keep.svg"
prlimit --pid "$qor_pid" --fsize=1024 || abort "prlimit failed"
save_as keep.svg
await_box
if [ -z "$box" ]; then
    failed "no message box after a failed save"
else
    [ "$(cat "$HOME/keep.svg")" = old ] && pass "a failed save showed a message box and kept the old file" \
        || failed "the old file changed: $(head -c 100 "$HOME/keep.svg")"
    timeout 5 xdotool windowfocus --sync "$box" && xdotool key Return
fi
# print_fails WHAT PDF: Ctrl+P to the proposed PDF file, which can't be written: a message box,
# and no file, not even a part of one.
print_fails() {
    local what=$1 file=$2
    focus_qor
    xdotool key ctrl+p
    wait_window "Print" || return
    xdotool key Return
    if await_window QOR 15; then
        timeout 5 xdotool windowfocus --sync "$found" && xdotool key Return
        if [ -e "$file" ] || ls "$(dirname "$file")" | grep -q 'qor-P0-23-P2-14'; then
            failed "$what: a message box, but a file was left: $(ls -l "$(dirname "$file")")"
        else
            pass "$what: a message box and no file left"
        fi
    else
        failed "$what: no message box"
    fi
}

# A print to a file under the same limit.
rm -f "$pdf"
print_fails "a print to a file beyond the file size limit" "$pdf"
kill -0 "$qor_pid" 2>/dev/null || failed "QOR ended"

# A print to a file on a full disk: a small file system of the test's own, where it may mount one.
full=$HOME/full
mkdir -p "$full"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k tmpfs "$full" 2>/dev/null; then
    trap 'umount "$full" 2>/dev/null; xlib_cleanup' EXIT
    # filled up, then a little room made: less than the PDF needs, more than nothing
    head -c 100000 /dev/zero >"$full/filler" 2>/dev/null
    truncate -s -4096 "$full/filler"
    stop_pid "$qor_pid"
    # the print dialog proposes the file in the current folder
    cd "$full" && start_qor --p0 23 --p2 14
    print_fails "a print to a file on a full disk" "$full/qor-P0-23-P2-14.pdf"
    cd "$HOME" || abort "no home"
    stop_pid "$qor_pid"
    qor_pid=
    umount "$full"
else
    echo "SKIP: a print to a file on a full disk: can't mount a small file system here (needs root)"
fi
[ "$fail" -eq 0 ] && echo PASS
exit "$fail"
