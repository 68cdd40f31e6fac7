#!/usr/bin/env bash
# Builds QOR and its tests (installing what is missing), and again with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan (the random-input test there with a long run); then
# runs the tests of both builds through CTest, in one run so that neither waits for the other's
# last test (the sanitized build's test names end in _asan).
#
#   ./test.sh           everything, as CI runs it
#   ./test.sh --quick   the unit and offscreen (gui) suites of build/ only: the loop while working
#   ./test.sh -- ARGS   build/ only, with ctest's own ARGS (e.g. -- -R tst_chart or -- -L x11)
set -euo pipefail
cd "$(dirname "$0")"
mode=all
case ${1:-} in
    "") ;;
    --quick) mode=quick ;;
    --) mode=ctest; shift ;;
    *) echo "usage: ./test.sh [--quick | -- CTEST_ARGS...]" >&2; exit 2 ;;
esac
. scripts/setup.sh
# The test list brings the locales the suites run under, Qt's translation tools and catalogues,
# the AT-SPI stack with Orca, weston and the Debian packaging tools.
qor_setup "${QOR_TEST_PACKAGES[@]}"
# Warnings fail the build here (and so in CI); a plain cmake build only reports them.
qor_build build Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
# two tests a core: most of them wait on an X server, a bus or a screen reader, not on the CPU
# (the ones that load it or time something run alone)
jobs=$((2 * $(nproc)))
case $mode in
    quick) (cd build && ctest --output-on-failure -j"$jobs" -L '^(unit|gui)$' -LE '^slow$'); exit ;;
    ctest) (cd build && ctest --output-on-failure -j"$jobs" "$@"); exit ;;
esac

# (the libraries in unity batches that ccache shares between clones: this tree is built whole far
# more often than after a one-line change; see cmake/speed.cmake)
qor_build build-asan Debug -DQOR_SANITIZE=ON -DQOR_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DQOR_SHARED_UNITY=ON -DQOR_RANDOM_EVENTS="${QOR_RANDOM_EVENTS:-20000}"
# CTest's own way to run the tests of several build trees: a CTestTestfile.cmake naming them
mkdir -p build-all
printf 'subdirs([==[%s]==] [==[%s]==])\n' "$PWD/build" "$PWD/build-asan" >build-all/CTestTestfile.cmake
(cd build-all && ctest --output-on-failure -j"$jobs")
