#!/usr/bin/env bash
# QOR where contributors meet it: a clone whose path has a space and a non-ASCII letter, worked
# on by a user who is not root but has sudo. There the sanitized build is configured and built
# once (the suites that need no window), those suites run through the same sanitizer options as
# ./test.sh, and with a package missing and no sudo, the set-up says in one line what to
# install. Making the user needs root: otherwise the checks run as the caller and the test is
# skipped (exit 77) after them; in CI (CI=true) that is a failure.
#
#   odd_clone.sh SOURCE_DIR WORK_DIR
set -u
src=$1 work=$2
fail=0
pass() { echo "PASS: $*"; }
failed() { echo "FAIL: $*"; fail=1; }

rm -rf "$work"
mkdir -p "$work"
command -v git >/dev/null && git -c safe.directory='*' -C "$src" rev-parse --git-dir >/dev/null 2>&1 || {
    echo "FAIL: $src is not a git clone (or git is missing)"
    exit 1
}

user= home=
# The contributor's ccache outlives the user made for the run: kept beside WORK_DIR in between, so
# that a second run of the test builds from the cache (the build runs as that user, who can't
# read the caller's cache; the first run starts from a copy of it).
kept_cache=$work-ccache
cleanup() {
    if [ -n "$user" ]; then
        [ -d "$home/.cache/ccache" ] && rm -rf "$kept_cache" && mv "$home/.cache/ccache" "$kept_cache"
        rm -f "/etc/sudoers.d/$user"
        userdel --remove "$user" 2>/dev/null
    fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# as_contributor COMMAND...: runs COMMAND as the contributor, with a plain environment.
if [ "$(id -u)" -eq 0 ]; then
    command -v sudo >/dev/null || { echo "FAIL: sudo is not installed (scripts/setup.sh installs it)"; exit 1; }
    # the user and its home are made for this run and removed with it
    user=qor-contrib-$$
    useradd --create-home --shell /bin/bash "$user" || { echo "FAIL: useradd $user failed"; exit 1; }
    home=$(getent passwd "$user" | cut -d: -f6)
    echo "$user ALL=(ALL) NOPASSWD: ALL" >"/etc/sudoers.d/$user"
    chmod 0440 "/etc/sudoers.d/$user"
    mkdir -p "$home/.cache"
    # the contributor's own cache from an earlier run, or else a copy of the caller's: what the
    # caller's builds compiled (the same sources, hashed relative to each clone) is not compiled again
    caller_cache=${CCACHE_DIR:-$HOME/.cache/ccache}
    if [ -d "$kept_cache" ]; then
        mv "$kept_cache" "$home/.cache/ccache"
    elif [ -d "$caller_cache" ]; then
        cp -a "$caller_cache" "$home/.cache/ccache"
    fi
    chown -R "$user:" "$home/.cache"
    base=$home
    as_contributor() {
        runuser -u "$user" -- env -i HOME="$home" USER="$user" PATH=/usr/local/bin:/usr/bin:/bin \
            LANG=C.UTF-8 "$@"
    }
else
    base=$work
    as_contributor() { env -i HOME="$HOME" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 "$@"; }
fi

# --- the clone: what git holds, with the working tree's changes -----------------------------------

clone="$base/Grüße vom Bau/qor"
mkdir -p "$clone"
(cd "$src" && git -c safe.directory='*' ls-files -z --cached --others --exclude-standard | xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar --null -T - -cf -) | tar -xf - -C "$clone" || { echo "FAIL: could not copy the tree to $clone"; exit 1; }
[ -n "$user" ] && chown -R "$user:" "$base"
echo "clone in '$clone'${user:+, as user $user}"

if [ -n "$user" ]; then
    as_contributor sudo -n true && pass "$user runs sudo without a password" \
        || failed "$user can't use sudo"
fi

# --- set-up with nothing missing is quiet; with a package missing and no sudo, one line ----------

said=$(cd "$clone" && as_contributor bash -c '. scripts/setup.sh && qor_setup' 2>&1)
rc=$?
[ $rc -eq 0 ] && [ -z "$said" ] && pass "set-up with everything installed: nothing to do" \
    || failed "set-up with everything installed: status $rc, said: $said"

# a PATH with what the set-up uses, but no sudo
nosudo="$base/no sudo"
mkdir -p "$nosudo"
for tool in bash dpkg-query apt-get grep id cat; do ln -sf "$(command -v "$tool")" "$nosudo/$tool"; done
[ -n "$user" ] && chown -R "$user:" "$nosudo"
said=$(cd "$clone" && as_contributor "$nosudo/bash" -c \
    'PATH=$1; . scripts/setup.sh && qor_setup qor-no-such-package' sh "$nosudo" 2>&1)
rc=$?
echo "without sudo, a package missing: status $rc, said: $said"
if [ $rc -ne 0 ] && [ $rc -ne 127 ] && [ "$(printf '%s\n' "$said" | wc -l)" -eq 1 ] \
    && [[ $said == *"qor-no-such-package"*"apt-get install"*"qor-no-such-package"* ]]; then
    pass "without sudo: one line naming the package and the command"
else
    failed "without sudo: expected a failure (not 127) and one line naming the package and apt-get install"
fi

# --- the sanitized build, once, and the suites that need no window ---------------------------------

# (the checks a contributor's ./test.sh runs first; its sanitizer options split at a space)
tests='^tst_(curve|scale|numbers)_asan$'
if (cd "$clone" && as_contributor bash -c '
        cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQOR_SANITIZE=ON -DQOR_BENCH=OFF \
            -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DQOR_SHARED_UNITY=ON >build-asan.log 2>&1 &&
        cmake --build build-asan -j2 --target tst_curve tst_scale tst_numbers >>build-asan.log 2>&1' ); then
    pass "configured and built under '$clone'"
    if (cd "$clone" && as_contributor ctest --test-dir build-asan --output-on-failure -R "$tests"); then
        pass "the sanitized suites pass there"
    else
        failed "the sanitized suites fail under '$clone'"
    fi
else
    tail -n 30 "$clone/build-asan.log"
    failed "the build under '$clone' failed"
fi

if [ -z "$user" ]; then
    if [ "${CI:-}" = true ]; then
        echo "FAIL: not root, so no contributor user could be made (in CI this must run as root)"
        exit 1
    fi
    [ $fail -eq 0 ] && echo "SKIP: not root, so the checks ran as $(id -un), not as a new user with sudo"
    [ $fail -eq 0 ] && exit 77
fi
[ $fail -eq 0 ] && echo PASS || echo FAIL
exit $fail
