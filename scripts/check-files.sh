#!/bin/sh
# Saves and the settings file on file systems that refuse what an ordinary Linux folder allows,
# and as another user: what `make test` cannot show without mounting anything. Not part of
# `make test` or CI: run it by hand, as root (it mounts FUSE file systems and acts as uid 65534).
#
#   scripts/check-files.sh [build folder]     (default: build-files)
#
# 1. The file tests of test_platform (FileRights.*, Files.*, Profile.*) as root, so that the
#    cases that run as uid 65534 run too.
# 2. FileRights.SavingWorksWhereTheFileSystemRefusesRights, with VELBO_FUSE_DIR naming a folder
#    on each of these, mounted in a folder of its own under /tmp:
#      chmod-deny     bindfs --chmod-deny: every chmod fails with EPERM
#      no-rights      bindfs --chmod-deny --chown-deny --xattr-none: nor chown, nor attributes
#      ignored        bindfs --chmod-ignore --chown-ignore: both "succeed" and change nothing
#      fat            a FAT image through fusefat: no chmod (ENOSYS), no links, no attributes
# Prints one line a file system and exits non-zero when any check fails.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$here/build-files}")

if [ "$(id -u)" -ne 0 ]; then
    echo "check-files.sh: run as root (it mounts FUSE file systems and acts as another user)" >&2
    exit 2
fi

# --- What the check needs --------------------------------------------------------------------
# bindfs      a FUSE mirror of a folder that refuses or ignores chmod, chown and attributes
# fusefat     a FAT image mounted through FUSE, as a USB stick is
# dosfstools  mkfs.fat, to make the image
"$here/scripts/install-deps.sh" bindfs fusefat dosfstools

if [ ! -f "$build/CMakeCache.txt" ]; then
    make -C "$here" configure BUILD="$build" >/dev/null
fi
cmake --build "$build" --target test_platform >/dev/null
tests="$build/tests/platform/test_platform"

work=$(mktemp -d /tmp/velbo-files-check-XXXXXX)
mounted=""
cleanup() {
    for m in $mounted; do umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT
# A signal (a closed pipe on the output included) ends the run through the EXIT trap, so that
# nothing stays mounted.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 141' PIPE
trap 'exit 143' TERM

failed=0
report() {  # name, result
    printf '%-12s %s\n' "$1" "$2"
}

if "$tests" --gtest_filter='FileRights.*:Files.*:Profile.*' >"$work/local.log" 2>&1; then
    report "local" "passed ($(grep -c '^\[       OK' "$work/local.log") tests, $(grep -c '^\[  SKIPPED \].*ms)$' "$work/local.log") skipped)"
else
    report "local" "FAILED, see below"
    grep -E '^\[  FAILED|Failure' "$work/local.log" || true
    failed=1
fi

# mount_fs name: mounts the file system `name` at $work/name/mnt and prints the mount point.
mount_fs() {
    dir="$work/$1"
    mkdir -p "$dir/src" "$dir/mnt"
    case "$1" in
        chmod-deny) bindfs --chmod-deny "$dir/src" "$dir/mnt" ;;
        no-rights) bindfs --chmod-deny --chown-deny --xattr-none "$dir/src" "$dir/mnt" ;;
        ignored) bindfs --chmod-ignore --chown-ignore "$dir/src" "$dir/mnt" ;;
        fat)
            mkfs.fat -C "$dir/fat.img" 8192 >/dev/null
            fusefat -o rw+ "$dir/fat.img" "$dir/mnt" >/dev/null 2>&1 ;;
    esac
}

for fs in chmod-deny no-rights ignored fat; do
    if ! mount_fs "$fs"; then
        report "$fs" "FAILED: could not mount"
        failed=1
        continue
    fi
    mounted="$work/$fs/mnt $mounted"
    if VELBO_FUSE_DIR="$work/$fs/mnt" "$tests" --gtest_filter='FileRights.SavingWorksWhereTheFileSystemRefusesRights' \
        >"$work/$fs.log" 2>&1 && grep -q '^\[       OK' "$work/$fs.log"; then
        report "$fs" "passed"
    else
        report "$fs" "FAILED, see below"
        grep -E 'Failure|Which is|Expected|Value of' "$work/$fs.log" || cat "$work/$fs.log"
        failed=1
    fi
done

exit $failed
