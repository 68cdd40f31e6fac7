#!/usr/bin/env bash
# Builds QOR (installing what is missing) and starts it. The program alone is built, in a folder
# of its own (build-run), so that ./test.sh's builds and this one never undo each other.
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh
qor_setup
qor_build build-run Debug -DBUILD_TESTING=OFF -DQOR_BENCH=OFF
exec ./build-run/qor "$@"
