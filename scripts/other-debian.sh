#!/usr/bin/env bash
# Runs ./test.sh on another Debian release than this machine's: in a Debian root made with
# debootstrap, in a fresh clone of HEAD, as root in a chroot whose mounts (/proc, /dev, /sys, a
# tmpfs /tmp...) belong to a mount and PID namespace of its own, so that nothing stays mounted and
# no process outlives the run, however it ends (Ctrl+C included). The root is kept for the next
# run, with its apt and ccache caches, so only the first run downloads and compiles everything.
#
#   scripts/other-debian.sh 13             ./test.sh in Debian 13 (trixie); 12 is bookworm
#   scripts/other-debian.sh 13 --quick     the arguments after the release go to ./test.sh
#   scripts/other-debian.sh 13 --shell     a shell in the root, in the last run's clone
#   scripts/other-debian.sh --fresh 13     makes the root anew first
#
# The roots are kept in ${XDG_CACHE_HOME:-~/.cache}/qor-debian/RELEASE (QOR_DEBIAN_ROOTS moves
# them). Needs root (sudo), debootstrap, unshare and git. On a shared machine, run it at low
# priority: nice -n 10 scripts/other-debian.sh 13.
set -euo pipefail
usage() { echo "usage: scripts/other-debian.sh [--fresh] 12|13 [--shell | ./test.sh's arguments...]" >&2; exit 2; }

fresh=
[ "${1:-}" = --fresh ] && { fresh=1; shift; }
case ${1:-} in
    12 | bookworm) release=12 codename=bookworm ;;
    13 | trixie) release=13 codename=trixie ;;
    *) usage ;;
esac
shift
shell=
[ "${1:-}" = --shell ] && { shell=1; shift; [ $# -eq 0 ] || usage; }

if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "other-debian.sh: needs root (debootstrap, chroot and mounts)" >&2; exit 1; }
    exec sudo XDG_CACHE_HOME="${XDG_CACHE_HOME:-$HOME/.cache}" ${QOR_DEBIAN_ROOTS:+QOR_DEBIAN_ROOTS="$QOR_DEBIAN_ROOTS"} \
        "$0" ${fresh:+--fresh} "$release" ${shell:+--shell} "$@"
fi
for tool in debootstrap unshare chroot git; do
    command -v "$tool" >/dev/null || { echo "other-debian.sh: $tool is missing (apt-get install debootstrap util-linux git)" >&2; exit 1; }
done

top=$(cd "$(dirname "$0")/.." && pwd)
roots=${QOR_DEBIAN_ROOTS:-${XDG_CACHE_HOME:-$HOME/.cache}/qor-debian}
root=$roots/$release
clone="/srv/qor clone"   # a path with a space, as contributors' paths may have
start=$SECONDS

say() { echo "other-debian.sh: $*"; }
took() { local s=$((SECONDS - start)); printf '%d min %02d s' $((s / 60)) $((s % 60)); }

if [ -n "$fresh" ] && [ -d "$root" ]; then
    say "removing the old Debian $release root"
    rm -rf --one-file-system "$root"
fi
if [ ! -x "$root/bin/bash" ]; then
    # made beside its place and moved there whole, so a root cut short is never taken for one
    say "making a Debian $release ($codename) root in $root"
    mkdir -p "$roots"
    rm -rf --one-file-system "$root.partial"
    debootstrap --variant=minbase --include=git,ca-certificates "$codename" "$root.partial"
    # no service starts or stops inside the root when a package is installed
    printf '#!/bin/sh\nexit 101\n' >"$root.partial/usr/sbin/policy-rc.d"
    chmod 755 "$root.partial/usr/sbin/policy-rc.d"
    mv "$root.partial" "$root"
fi
cp -L /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

if [ -z "$shell" ]; then
    git -C "$top" diff --quiet HEAD 2>/dev/null || say "note: the clone has HEAD only, not the changes not committed here"
    rm -rf --one-file-system "$root$clone"
    git clone --quiet --no-hardlinks "$top" "$root$clone"
    say "Debian $release, a clone of $(git -C "$root$clone" log -1 --format='%h %s')"
    command=(./test.sh "$@")
else
    [ -d "$root$clone" ] || { echo "other-debian.sh: no clone in the root yet: run without --shell first" >&2; exit 1; }
    command=(bash -i)
fi

# Inside a mount and PID namespace of their own: every mount below goes with the namespace, and
# every process of the run with its first one, which --kill-child ends when unshare is killed.
# unshare runs in the background, so that a signal to this script is handled at once (a
# terminal's Ctrl+C reaches the run's processes too; kill, timeout or a lost terminal do not).
status=0 stopped=
unshare --mount --pid --fork --kill-child --propagation private -- bash -euc '
    root=$1 clone=$2
    shift 2
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    # a pseudo-terminal instance of its own, and shared memory and /tmp that end with the run
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
    mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    mount -t tmpfs -o mode=0755 tmpfs "$root/run"
    mkdir -p "$root/run/lock"
    # the environment of a fresh login as root, with CI=true: a test skipped there fails
    exec chroot "$root" env -i HOME=/root USER=root LOGNAME=root TERM="${TERM:-dumb}" CI=true \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c "cd \"\$1\" && shift && exec \"\$@\"" bash "$clone" "$@"
' bash "$root" "$clone" "${command[@]}" 0<&0 &
runner=$!
trap 'stopped=1; kill -KILL "$runner" 2>/dev/null' INT TERM HUP
wait "$runner" || status=$?
if [ -n "$stopped" ]; then
    wait "$runner" 2>/dev/null || true
    say "Debian $release: stopped after $(took)"
    exit 130
fi

if [ -n "$shell" ]; then
    exit "$status"
fi
if [ "$status" -eq 0 ]; then
    say "Debian $release: ./test.sh $* passed in $(took)"
else
    say "Debian $release: ./test.sh $* failed (status $status) after $(took)"
fi
exit "$status"
