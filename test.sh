#!/usr/bin/env bash
# Builds QOR and its tests (installing what is missing) and runs every test through CTest; then
# builds them again with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and runs
# them there, the random-input test with a long run.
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
case $mode in
    quick) (cd build && ctest --output-on-failure -j2 -L '^(unit|gui)$' -LE '^slow$'); exit ;;
    ctest) (cd build && ctest --output-on-failure -j2 "$@"); exit ;;
esac
(cd build && ctest --output-on-failure -j2)

qor_build build-asan Debug -DQOR_SANITIZE=ON -DQOR_BENCH=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
QOR_RANDOM_EVENTS=${QOR_RANDOM_EVENTS:-20000} qor_ctest_sanitized build-asan
