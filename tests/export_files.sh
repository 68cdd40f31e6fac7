#!/usr/bin/env bash
# `qor --export` where the file can't be written: a read-only folder, a full disk, a directory
# at the name, a missing folder, standard output on a full device. Each time: status 1, one line
# naming the file and why, nothing on standard output, no partial or temporary file, and an
# existing file exactly as it was. Files that are not plain files: a pipe and a character
# device are written as streams and stay what they are, a block device, a socket and a link
# loop are refused and left alone. The standard streams: a file size limit or a closed standard
# output said in one line. Run with no display at all (env -i).
#
#   export_files.sh QOR WORKDIR
qor=$1
work=$2
fail=0
mounted=
cleanup() { [ -n "$mounted" ] && umount "$mounted" 2>/dev/null; }
trap cleanup EXIT
cleanup_old() { [ -d "$work" ] && { umount "$work/full" 2>/dev/null; chmod -R u+w "$work"; rm -rf "$work"; }; }
cleanup_old
mkdir -p "$work"
bare=(env -i PATH=/usr/bin:/bin)

# What a folder holds: names, kinds, sizes and contents.
state() { (cd "$1" && find . -printf '%p %y %s\n' | sort && find . -type f -exec md5sum {} + | sort); }

refused() {  # refused WHAT FOLDER FILE [COMMAND PREFIX...]: --export FILE into FOLDER fails cleanly
    local what=$1 folder=$2 file=$3
    shift 3
    local before after out err rc
    before=$(state "$folder")
    out=$("$@" "${bare[@]}" "$qor" --export "$file" --size 1500x1500 2>"$work/err")
    rc=$?
    err=$(cat "$work/err")
    after=$(state "$folder")
    echo "$what: status $rc: $err"
    if [ "$rc" -ne 1 ] || [ -n "$out" ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] \
        || ! printf '%s' "$err" | grep -qF "qor: cannot write \"$file\": " \
        || ! printf '%s' "$err" | grep -q -- "${why:-}"; then
        echo "FAIL: $what: expected status 1 and one line naming \"$file\"${why:+ and saying '$why'}, nothing on standard output"
        fail=1
    fi
    if [ "$before" != "$after" ]; then
        echo "FAIL: $what: the folder changed:"
        diff <(echo "$before") <(echo "$after")
        fail=1
    fi
}

# A read-only folder with a file in it. Root may write anywhere: it writes as nobody instead.
mkdir "$work/ro"
echo "old" >"$work/ro/old.png"
chmod 555 "$work/ro"
chmod 444 "$work/ro/old.png"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    # nobody must be able to reach the program and the folder
    for dir in "$(dirname "$qor")" "$work"; do
        while [ "$dir" != / ]; do chmod o+x "$dir" 2>/dev/null; dir=$(dirname "$dir"); done
    done
fi
refused "read-only folder, new file" "$work/ro" "$work/ro/new.svg" "${as_user[@]}"
refused "read-only folder, over a file" "$work/ro" "$work/ro/old.png" "${as_user[@]}"

# A full disk: a small tmpfs of our own where we may mount, else a file size limit. Either way
# writing starts and fails part way.
mkdir "$work/full"
if [ "$(id -u)" -eq 0 ] && mount -t tmpfs -o size=64k tmpfs "$work/full" 2>/dev/null; then
    mounted=$work/full
    echo "old" >"$work/full/old.svg"
    # leave less room than a picture needs, more than nothing
    head -c 40000 /dev/zero >"$work/full/filler"
    limit=()
    kind="full tmpfs"
    full_why="no space is left on the device (the disk is full)$"
else
    echo "SKIP: a full disk: can't mount a small file system here (needs root); a file size limit instead"
    echo "old" >"$work/full/old.svg"
    limit=(prlimit --fsize=16384)
    kind="file size limit"
    full_why="the file size limit was reached$"
fi
why=$full_why refused "$kind, new PNG" "$work/full" "$work/full/new.png" "${limit[@]}"
why=$full_why refused "$kind, new PDF" "$work/full" "$work/full/new.pdf" "${limit[@]}"
why=$full_why refused "$kind, over a file" "$work/full" "$work/full/old.svg" "${limit[@]}"
# a write cut short part way by a file size limit, also where the disk has room
mkdir "$work/limit"
why="the file size limit was reached$" refused "file size limit, new PDF" "$work/limit" "$work/limit/new.pdf" prlimit --fsize=9000

# A directory where the file should be, and a folder that isn't there.
mkdir -p "$work/d/dir.png" "$work/other"
refused "a directory at the name" "$work/d" "$work/d/dir.png"
refused "no such folder" "$work/other" "$work/other/none/x.png"

# A name that is not UTF-8: refused (Qt would write another name), nothing made.
mkdir "$work/names"
out=$(cd "$work/names" && "${bare[@]}" "$qor" --export $'bad\xff\xfe.png' 2>&1)
rc=$?
echo "a name that is not UTF-8: status $rc: $out"
if [ "$rc" -ne 2 ] || [ "$out" != 'qor: --export takes a file name in UTF-8, not "bad\xff\xfe.png"' ] \
    || [ -n "$(ls -A "$work/names")" ]; then
    echo "FAIL: a name that is not UTF-8: expected status 2, one line and no file: $(ls -A "$work/names")"
    fail=1
fi

# Standard output on a device that is always full, beyond a file size limit, or closed: one
# line, status 1.
said() {  # said WHAT EXPECTED-LINE COMMAND...: status 1 and exactly that line on standard error
    local what=$1 line=$2 err rc
    shift 2
    err=$("$@" 2>&1 >/dev/null)
    rc=$?
    echo "$what: status $rc: $err"
    if [ "$rc" -ne 1 ] || [ "$err" != "$line" ]; then
        echo "FAIL: $what: expected status 1 and the line: $line"
        fail=1
    fi
}
for args in "--export -" "--table" "--help" "--help-all" "--version"; do
    # shellcheck disable=SC2086
    said "$args >/dev/full" "qor: cannot write to standard output: no space is left on the device (the disk is full)" \
        bash -c '"$@" >/dev/full' full "${bare[@]}" "$qor" $args
    # shellcheck disable=SC2086
    said "$args beyond a file size limit" "qor: cannot write to standard output: the file size limit was reached" \
        bash -c '"$@" >"'"$work/limited"'"' limited prlimit --fsize=4 "${bare[@]}" "$qor" $args
    # shellcheck disable=SC2086
    said "$args with standard output closed" "qor: cannot write to standard output: Bad file descriptor" \
        bash -c '"$@" >&-' closed "${bare[@]}" "$qor" $args
done

# A picture larger than the memory allowed: one line saying so (not a warning per stroke of a
# painter that has nothing to paint on), nothing written. A sanitizer's shadow memory needs an
# address space that no such bound leaves.
if ldd "$qor" 2>/dev/null | grep -q libasan; then
    echo "SKIP: a picture beyond a memory bound: a sanitized build can't run under one"
else
    mkdir "$work/memory"
    err=$(cd "$work/memory" && bash -c 'ulimit -v 400000 && exec "$@"' bounded "${bare[@]}" "$qor" --export v.png --size 20000x20000 2>&1)
    rc=$?
    echo "a picture beyond a memory bound: status $rc: $err"
    if [ "$rc" -ne 1 ] || [ "$err" != "qor: there is not enough memory for a picture of 20000 x 20000 pixels" ] \
        || [ -n "$(ls -A "$work/memory")" ]; then
        echo "FAIL: a picture beyond a memory bound: expected status 1, one line and no file"
        fail=1
    fi
fi

# Pipes and devices: a FIFO's reader gets the picture, /dev/stdout is standard output.
"${bare[@]}" "$qor" --export - >"$work/stdout.png"
mkfifo "$work/pipe.png"
timeout 20 cat "$work/pipe.png" >"$work/from-pipe.png" &
reader=$!
"${bare[@]}" timeout 20 "$qor" --export "$work/pipe.png"
rc=$?
wait "$reader"
if [ "$rc" -ne 0 ] || ! cmp -s "$work/stdout.png" "$work/from-pipe.png" || [ ! -p "$work/pipe.png" ]; then
    echo "FAIL: --export onto a FIFO: status $rc; the reader got $(stat -c %s "$work/from-pipe.png") bytes"
    fail=1
else
    echo "--export onto a FIFO: status 0, the reader got the picture, still a FIFO"
fi
if ! "${bare[@]}" "$qor" --export /dev/stdout | cmp -s "$work/stdout.png" -; then
    echo "FAIL: --export /dev/stdout wrote other bytes than --export -"
    fail=1
fi
# Device nodes, made in a file system of the test's own in a mount namespace of its own: never
# in the machine's /dev.
if unshare -m --propagation private true 2>/dev/null; then
    unshare -m --propagation private "$(dirname "$0")/export_devices.sh" "$qor" "$work/devices" || fail=1
else
    echo "SKIP: device nodes: no mount namespace of our own here (unshare -m needs root)"
fi

# And where it can be written: an old file is replaced whole.
echo "old" >"$work/other/curve.svg"
if ! "${bare[@]}" "$qor" --export "$work/other/curve.svg" || ! grep -q '</svg>' "$work/other/curve.svg" \
    || [ "$(ls "$work/other" | tr '\n' ' ')" != "curve.svg " ]; then
    echo "FAIL: overwriting a file that can be written"
    fail=1
fi
[ "$fail" -eq 0 ] && echo PASS
exit "$fail"
