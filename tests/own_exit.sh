#!/usr/bin/env bash
# The program's own _exit is defined in the programs named before "--" and in none of those after
# it (but for those named before).
# Usage: own_exit.sh NM WITH... -- PROGRAM...
set -u
nm=$1
shift
with=()
while [ "$1" != -- ]; do with+=("$1"); shift; done
shift
defines() { "$nm" "$1" | grep ' T _exit$' >/dev/null; }
fail=0 others=0
for program in "${with[@]}"; do
    defines "$program" || { echo "FAIL: $(basename "$program") does not define its own _exit"; fail=1; }
done
for program in "$@"; do
    case " ${with[*]} " in *" $program "*) continue ;; esac
    others=$((others + 1))
    if defines "$program"; then
        echo "FAIL: $(basename "$program") defines _exit"
        fail=1
    fi
done
[ "$fail" -eq 0 ] && echo "PASS: _exit in $(for p in "${with[@]}"; do basename "$p"; done | tr '\n' ' ')and in none of $others others"
exit "$fail"
