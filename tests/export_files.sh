#!/usr/bin/env bash
# `qor --export` where the file can't be written: a read-only folder, a full disk, a directory
# at the name, a missing folder, standard output on a full device. Each time: status 1, one line
# naming the file and why, nothing on standard output, no partial or temporary file, and an
# existing file exactly as it was. Run with no display at all (env -i).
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

# What a folder holds: names, sizes and contents.
state() { (cd "$1" && find . -printf '%p %s\n' | sort && find . -type f -exec md5sum {} + | sort); }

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
        || ! printf '%s' "$err" | grep -qF "qor: cannot write \"$file\": "; then
        echo "FAIL: $what: expected status 1 and one line naming \"$file\", nothing on standard output"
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
else
    echo "old" >"$work/full/old.svg"
    limit=(prlimit --fsize=16384)
    kind="file size limit"
fi
refused "$kind, new PNG" "$work/full" "$work/full/new.png" "${limit[@]}"
refused "$kind, new PDF" "$work/full" "$work/full/new.pdf" "${limit[@]}"
refused "$kind, over a file" "$work/full" "$work/full/old.svg" "${limit[@]}"

# A directory where the file should be, and a folder that isn't there.
mkdir -p "$work/d/dir.png" "$work/other"
refused "a directory at the name" "$work/d" "$work/d/dir.png"
refused "no such folder" "$work/other" "$work/other/none/x.png"

# Standard output on a device that is always full.
for args in "--export -" "--table"; do
    # shellcheck disable=SC2086
    err=$("${bare[@]}" "$qor" $args 2>&1 >/dev/full)
    rc=$?
    echo "$args >/dev/full: status $rc: $err"
    if [ "$rc" -ne 1 ] || [ "$err" != "qor: cannot write to standard output: No space left on device" ]; then
        echo "FAIL: $args >/dev/full: expected status 1 and one line"
        fail=1
    fi
done

# And where it can be written: an old file is replaced whole.
echo "old" >"$work/other/curve.svg"
if ! "${bare[@]}" "$qor" --export "$work/other/curve.svg" || ! grep -q '</svg>' "$work/other/curve.svg" \
    || [ "$(ls "$work/other" | tr '\n' ' ')" != "curve.svg " ]; then
    echo "FAIL: overwriting a file that can be written"
    fail=1
fi
[ "$fail" -eq 0 ] && echo PASS
exit "$fail"
