#!/usr/bin/env bash
# The build a machine without ccache makes (a Debian build daemon's): every library as unity
# sources and the tests' shared precompiled header (cmake/speed.cmake). Builds the program and
# one test program over that header in a build folder of its own, warnings as errors, so that a
# name two files both define or a header one file leaks into the next fails here. Built without
# ccache, as such a machine builds: a precompiled header holds the build folder's path, and one
# that ccache handed over from another clone is refused by the compiler. Without a build type:
# the same compiler warnings as Debug (neither optimises), without writing debug information
# that nothing here reads, which cut the test's CPU time by a third.
# Usage: unity_build.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1 build=$2
mkdir -p "$build"
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE= -DQOR_UNITY_PCH=ON -DQOR_BENCH=OFF \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
CCACHE_DISABLE=1 cmake --build "$build" --target qor tst_keys -j2
ls "$build"/*/CMakeFiles/qorchart.dir/Unity/unity_*_cxx.cxx >/dev/null || { echo "unity_build: qorchart was not built from unity sources"; exit 1; }
echo PASS
