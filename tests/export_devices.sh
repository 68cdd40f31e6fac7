#!/usr/bin/env bash
# Part of export_files.sh, run in a mount namespace of its own (unshare -m): device nodes made in
# a small file system mounted there, which no other process sees. A character device (the
# kernel's always-full one, 1:7) is written as a stream, directly and through a link, and says
# the disk is full; a block device, a socket and a link loop are refused and left alone.
#
#   export_devices.sh QOR WORKDIR
qor=$1 work=$2
fail=0
mkdir -p "$work"
if ! mount -t tmpfs -o size=1m,mode=700 tmpfs "$work" 2>/dev/null || ! mknod "$work/full.png" c 1 7 2>/dev/null; then
    echo "SKIP: device nodes: can't make them in a file system of our own here (needs root)"
    exit 0
fi
mknod "$work/disk.png" b 7 0
ln -s full.png "$work/to-full.png"
ln -s loop.png "$work/loop.png"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$work/socket.png"
bare=(env -i PATH=/usr/bin:/bin)
state() { (cd "$work" && find . -printf '%p %y %l %s\n' | sort); }

row() {  # row WHAT FILE LINE: status 1, exactly LINE on standard error, the folder unchanged
    local what=$1 file=$2 line=$3 before err rc
    before=$(state)
    err=$("${bare[@]}" "$qor" --export "$work/$file" 2>&1 >/dev/null)
    rc=$?
    echo "$what: status $rc: $err"
    if [ "$rc" -ne 1 ] || [ "$err" != "qor: cannot write \"$work/$file\": $line" ]; then
        echo "FAIL: $what: expected status 1 and the line: $line"
        fail=1
    fi
    if [ "$before" != "$(state)" ]; then
        echo "FAIL: $what: the folder changed:"
        diff <(echo "$before") <(state)
        fail=1
    fi
}
row "a character device that is always full" full.png "no space is left on the device (the disk is full)"
row "a link to it" to-full.png "no space is left on the device (the disk is full)"
row "a block device" disk.png "it is a block device; only files, pipes and character devices are written"
row "a socket" socket.png "it is a socket; only files, pipes and character devices are written"
row "a link loop" loop.png "Too many levels of symbolic links"
[ -c "$work/full.png" ] || { echo "FAIL: the character device is no longer one"; fail=1; }
umount "$work"
exit "$fail"
