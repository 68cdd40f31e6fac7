#!/usr/bin/env bash
# Plants a bug: applies PATCH (a change of the program, never of the tests) to a scratch copy of
# this tree, builds it and runs the tests that match the REGEXes; says which failed (those caught
# the bug) and which passed. The working tree is never touched; the scratch copy (build-plant/,
# or QOR_PLANT_DIR) is put back to the tree's state afterwards, so its build stays incremental
# and ccache serves the files the patch leaves alone. Exits 0 when some test caught the bug.
#
#   scripts/plant.sh tests/planted/legend-partial-row.patch '^tst_chart'
#   scripts/plant.sh PATCH REGEX... [-- CTEST_ARGS...]      e.g. -- -L x11
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || { echo "usage: scripts/plant.sh PATCH TEST_REGEX... [-- CTEST_ARGS...]" >&2; exit 2; }
patch=$(realpath "$1")
shift
regexes=() ctest_args=()
while [ $# -gt 0 ]; do
    [ "$1" = -- ] && { shift; ctest_args=("$@"); break; }
    regexes+=("$1")
    shift
done
scratch=$(realpath -m "${QOR_PLANT_DIR:-$top/build-plant}")
src=$scratch/src

# the program's folders only: a planted bug that changes a test proves nothing
touched=$(grep -E '^\+\+\+ ' "$patch" | sed -E 's|^\+\+\+ [ab]/||; s|\t.*||')
[ -n "$touched" ] || { echo "plant: $patch changes no file" >&2; exit 2; }
if grep -vqE '^(app|tools|form|chart|curve)/' <<<"$touched"; then
    echo "plant: $patch changes more than the program:" $touched >&2
    exit 2
fi

# sync: makes the scratch copy hold the tree's files; copies only those that differ, so make
# rebuilds exactly what changed
sync() {
    mkdir -p "$src"
    (cd "$top" && git -c safe.directory='*' ls-files -z --cached --others --exclude-standard) |
        while IFS= read -r -d '' f; do
            [ -e "$top/$f" ] || [ -L "$top/$f" ] || continue
            mkdir -p "$(dirname "$src/$f")"
            # a link as a link: it may name a socket, which cmp and cp can't read
            if [ -L "$top/$f" ]; then
                ln -sfn "$(readlink "$top/$f")" "$src/$f"
                continue
            fi
            cmp -s "$top/$f" "$src/$f" 2>/dev/null && continue
            mkdir -p "$(dirname "$src/$f")"
            cp "$top/$f" "$src/$f"
        done
}
trap sync EXIT   # the bug leaves the copy with this script, however it ends

sync
(cd "$src" && patch -p1 --forward --quiet <"$patch") || { echo "plant: $patch does not apply" >&2; exit 2; }
echo "planted $(basename "$patch") into $src (${touched//$'\n'/, })"
. "$top/scripts/setup.sh"
(cd "$src" && qor_build "$src/build" Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$src/build.log" 2>&1) || {
    tail -n 30 "$src/build.log"
    echo "plant: the planted tree does not build (see $src/build.log)"
    exit 1
}

caught=() missed=()
for regex in "${regexes[@]}"; do
    while IFS= read -r name; do
        [ -n "$name" ] || continue
        if (cd "$src/build" && ctest -R "^${name}\$" "${ctest_args[@]}" >"$scratch/$name.log" 2>&1); then
            missed+=("$name")
        else
            caught+=("$name")
        fi
    done < <(cd "$src/build" && ctest -N -R "$regex" "${ctest_args[@]}" | sed -n 's/^ *Test *#[0-9]*: //p')
done
echo "caught by (failed): ${caught[*]:-none}"
echo "missed by (passed): ${missed[*]:-none}"
echo "(each test's output: $scratch/NAME.log)"
[ ${#caught[@]} -gt 0 ]
