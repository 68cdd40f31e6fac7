#!/usr/bin/env bash
# make_xauthority.sh FILE: a new X authority file holding one random MIT-MAGIC-COOKIE-1 for any
# display. An X server started with -auth FILE lets in only clients that hold it (XAUTHORITY=FILE),
# so a program whose own server was killed, and whose display number another test's server took
# over, is turned away there instead of showing its window in that test's screen.
set -euo pipefail
file=$1
rm -f "$file"
name=$(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n')
# xauth's numeric form: family ffff (any address), no address, no display number (any), the name,
# the 16 bytes of the cookie
printf 'ffff 0000  0000  0012 %s 0010 %s\n' "$name" "$(mcookie)" | xauth -q -f "$file" nmerge - 2>/dev/null
[ -s "$file" ]
