#!/usr/bin/env bash
# cmake --install into a fresh prefix must give what a desktop needs: the program, a valid
# desktop entry that names it and the icon, the icon at every size in the hicolor theme, the
# manual page, the AppStream metadata and the copyright, each carrying the project's VERSION, and
# the LICENSE of the source tree the licence the copyright declares.
# Usage: install_tree.sh CMAKE BUILD_DIR PREFIX VERSION SOURCE_DIR
set -euo pipefail
cmake=$1 build=$2 prefix=$3 version=$4 src=$5
fail() { echo "install_tree: $*" >&2; exit 1; }

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

[ -x "$prefix/bin/qor" ] || fail "no program at bin/qor"

entry=$prefix/share/applications/qor.desktop
[ -f "$entry" ] || fail "no desktop entry at share/applications/qor.desktop"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
else
    echo "install_tree: desktop-file-validate not found (package desktop-file-utils); entry not validated"
fi
grep -qx 'Exec=qor' "$entry" || fail "the entry does not start qor"
grep -qx 'Icon=qor' "$entry" || fail "the entry does not name the icon qor"

icons=$prefix/share/icons/hicolor
[ -f "$icons/scalable/apps/qor.svg" ] || fail "no scalable icon"
for size in 16 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/qor.png
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    # width and height are the big-endian words at bytes 16 and 20 of a PNG (its IHDR chunk)
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
                    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [ "$w $h" = "$size $size" ] || fail "$png is ${w}x${h}"
done

# What a user and a software centre read about it.
for f in share/man/man1/qor.1.gz share/metainfo/org.example.qor.metainfo.xml share/doc/qor/copyright; do
    [ -f "$prefix/$f" ] || fail "no $f"
done

# One version everywhere, and each release's metadata.
zcat "$prefix/share/man/man1/qor.1.gz" | head -n 1 | grep -q "\"qor $version\"" \
    || fail "the manual page's header names another version: $(zcat "$prefix/share/man/man1/qor.1.gz" | head -n 1)"
zcat "$prefix/share/man/man1/qor.1.gz" | grep -q '^\.B QOR_DEBUG$' || fail "the manual page does not mention QOR_DEBUG"
[ "$(zcat "$prefix/share/doc/qor/changelog.gz" | head -n 1)" = "qor ($version) unstable; urgency=medium" ] \
    || fail "the changelog's newest entry is not $version: $(zcat "$prefix/share/doc/qor/changelog.gz" | head -n 1)"
metainfo=$prefix/share/metainfo/org.example.qor.metainfo.xml
[ "$(grep -m1 -o '<release version="[^"]*"' "$metainfo")" = "<release version=\"$version\"" ] \
    || fail "the metainfo's newest release is not $version"
for lang in ru de; do
    grep -q "<summary xml:lang=\"$lang\">" "$metainfo" && grep -q "<p xml:lang=\"$lang\">" "$metainfo" \
        || fail "the metainfo has no summary or description in $lang"
done
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$metainfo" >/dev/null || fail "appstreamcli rejects $metainfo"
fi
# the licence the package declares, word for word, in LICENSE
declared=$(awk '/^License: /{n++} n == 2 && /^ / { sub(/^ /, ""); print ($0 == "." ? "" : $0) }' \
           "$prefix/share/doc/qor/copyright")
[ -n "$declared" ] && grep -qx "License: $(sed -n '1s/ License$//p' "$src/LICENSE")" "$prefix/share/doc/qor/copyright" \
    && [ "$(sed -n '/^Permission/,$p' "$src/LICENSE")" = "$declared" ] \
    || fail "LICENSE is not the licence packaging/copyright declares"

# It is the real program: started without a display it says so and exits with 1.
rc=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/qor" 2>&1) || rc=$?
[ "$rc" -eq 1 ] && [[ $out == *"no display"* ]] || fail "installed qor: exit $rc, said: $out"

echo "install_tree: program, desktop entry, icons, manual page, metadata and copyright in place, all of version $version"
