#!/usr/bin/env bash
# locale_pixels.sh WINDOW_IMAGE LOCPATH OUTDIR LOCALE...: the designed window grabbed under C and
# under each locale, and under C with Qt's -reverse (right to left), must be the same pixel for
# pixel (its labels are whole numbers below 1,000; the form keeps left to right).
# The zoomed and panned view is grabbed too, for people to look at (OUTDIR/*-zoomed.png).
set -euo pipefail
tool=$1 locpath=$2 out=$3
shift 3
mkdir -p "$out"
grab() {  # grab LOCALE OUT.png [zoomed] [QT OPTION...]
    local locale=$1
    shift
    env LOCPATH="$locpath" LC_ALL="$locale" LANG="$locale" LANGUAGE= QT_QPA_PLATFORM=offscreen "$tool" "$@"
}
grab C "$out/C.png"
grab C "$out/C-zoomed.png" zoomed
status=0
for name in "$@"; do
    grab "$name" "$out/$name.png"
    grab "$name" "$out/$name-zoomed.png" zoomed
    differing=$(compare -metric AE "$out/C.png" "$out/$name.png" null: 2>&1 || true)
    if [ "$differing" != "0" ]; then
        echo "FAIL: the designed window under $name differs from C in $differing pixels" >&2
        status=1
    else
        echo "$name: the designed window is identical to C"
    fi
done
grab C "$out/C-reverse.png" -reverse
differing=$(compare -metric AE "$out/C.png" "$out/C-reverse.png" null: 2>&1 || true)
if [ "$differing" != "0" ]; then
    echo "FAIL: the designed window with -reverse differs from C in $differing pixels" >&2
    status=1
else
    echo "-reverse: the designed window is identical to C"
fi
exit $status
