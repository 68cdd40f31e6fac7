#!/usr/bin/env bash
# Remakes docs/qor.png, the README's picture of the designed window: QOR started as a user starts
# it (C locale, no options) on an Xvfb of its own, its window read back once the curve is drawn.
#
#   docs/make-screenshot.sh [QOR]     (QOR: build-run/qor by default; ./run.sh builds it)
set -u
docs=$(cd "$(dirname "$0")" && pwd)
qor=$(realpath "${1:-$docs/../build-run/qor}")
out=$(mktemp -d)
. "$docs/../tests/xlib.sh"
trap 'xlib_cleanup; rm -rf "$out"' EXIT
export LANG=C.UTF-8 LC_ALL=
start_xvfb 1280x720x24
start_qor
end=$(deadline 20)
until import -window "$win" "$out/qor.png" 2>/dev/null &&
    [ "$(convert "$out/qor.png" -format %c histogram:info:- | awk '/#FF0000 / { n += $1 } END { print n + 0 }')" -gt 1000 ]; do
    [ "$(now)" -lt "$end" ] || abort "no curve on the window within 20 s"
    sleep 0.2
done
cp "$out/qor.png" "$docs/qor.png" && echo "wrote $docs/qor.png"
