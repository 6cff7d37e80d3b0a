#!/usr/bin/env bash
# Runs a test program in a mount namespace of its own, where it has small file systems of its
# own: one it may fill to the last byte, one that only reads, holding a file saved before, a
# small ext2 one on a loop device, one that makes no unnamed files (bindfs, through FUSE), and a
# folder anyone may write to with the sticky bit (as /tmp), holding another user's link.
# The tests run as root, whom permission bits do not stop: only a file system refuses for real.
# So on Linux the program then runs again as an unprivileged user (nobody), for whom the
# permission bits are what refuses. Outside the namespace nothing is mounted, and everything goes
# with it when the program ends.
#   own-file-systems.sh unix|windows PROGRAM ARGS...
# The folders reach the program in FIGURAS_FULL_FOLDER, FIGURAS_READ_ONLY_FOLDER,
# FIGURAS_SMALL_FOLDER, FIGURAS_NAMED_ONLY_FOLDER and FIGURAS_SHARED_FOLDER, as its system names
# them: a Windows program under Wine finds / on drive Z:. A file system the machine cannot make
# is left out, said here, and its tests are skipped. With FIGURAS_FAULTS set to a library that
# makes the system's calls fail (save/FailingCalls.cpp), a unix program runs with it loaded.
set -euo pipefail
if [ -z "${FIGURAS_OWN_FILE_SYSTEMS:-}" ]; then
    exec unshare --mount --propagation private env FIGURAS_OWN_FILE_SYSTEMS=1 bash "$0" "$@"
fi
style=$1
shift
root=$(mktemp -d)
chmod 0755 "$root"
fuse=
cleanup() {
    if [ -n "$fuse" ]; then
        umount "$root/sem-anonimos" 2>/dev/null || kill "$fuse" 2>/dev/null || true
        wait "$fuse" 2>/dev/null || true
    fi
    umount "$root/cheio" "$root/leitura" "$root/pequeno" "$root/partilhada" "$root/bindfs" \
        2>/dev/null || true
    rm -rf "$root"
}
trap cleanup EXIT
mkdir "$root/cheio" "$root/leitura" "$root/pequeno" "$root/partilhada"
mount -t tmpfs -o size=256k,mode=0755 figuras-cheio "$root/cheio"
mount -t tmpfs -o size=64k,mode=0755 figuras-leitura "$root/leitura"
printf 'o ficheiro que lá estava\n' >"$root/leitura/figuras.png"
mount -o remount,ro "$root/leitura"
mount -t tmpfs -o size=64k,mode=1777 figuras-partilhada "$root/partilhada"
# A link of another user (neither the one the tests run as, nor the folder's owner), to a file
# not there.
ln -s alheia-destino.png "$root/partilhada/alheia.png"
chown -h 1:1 "$root/partilhada/alheia.png"

if [ "$style" = windows ]; then
    named() { printf 'Z:%s' "${1//\//\\}"; }
else
    named() { printf '%s' "$1"; }
fi
FIGURAS_FULL_FOLDER=$(named "$root/cheio") FIGURAS_READ_ONLY_FOLDER=$(named "$root/leitura")
FIGURAS_SHARED_FOLDER=$(named "$root/partilhada")
export FIGURAS_FULL_FOLDER FIGURAS_READ_ONLY_FOLDER FIGURAS_SHARED_FOLDER

# 256 KiB of ext2 in 1 KiB blocks, none kept for root: a disk that fills a block at a time.
truncate -s 256k "$root/pequeno.img"
if mkfs.ext2 -q -b 1024 -m 0 "$root/pequeno.img" 2>/dev/null &&
    mount -o loop "$root/pequeno.img" "$root/pequeno" 2>/dev/null; then
    FIGURAS_SMALL_FOLDER=$(named "$root/pequeno")
    export FIGURAS_SMALL_FOLDER
else
    echo "own-file-systems.sh: no loop device here; the small ext2 file system is left out"
fi
# FUSE file systems make no unnamed file (O_TMPFILE) unless their program does, and bindfs does not.
mkdir "$root/bindfs" "$root/sem-anonimos"
mount -t tmpfs -o size=256k,mode=0755 figuras-sem-anonimos "$root/bindfs"
# Its program in the foreground, as this script's child that the system ends with it, however
# the script ends (a test's time running out kills it, and no trap runs then).
if command -v bindfs >/dev/null; then
    setpriv --pdeathsig KILL bindfs -f "$root/bindfs" "$root/sem-anonimos" </dev/null \
        >/dev/null 2>&1 &
    fuse=$!
    for _ in $(seq 200); do
        mountpoint -q "$root/sem-anonimos" || ! kill -0 "$fuse" 2>/dev/null && break
        sleep 0.05
    done
fi
if [ -n "$fuse" ] && mountpoint -q "$root/sem-anonimos"; then
    FIGURAS_NAMED_ONLY_FOLDER=$(named "$root/sem-anonimos")
    export FIGURAS_NAMED_ONLY_FOLDER
else
    echo "own-file-systems.sh: no bindfs or no FUSE here; the file system without unnamed files is left out"
fi

preload=()
if [ "$style" = unix ] && [ -n "${FIGURAS_FAULTS:-}" ]; then
    preload=(env "LD_PRELOAD=$FIGURAS_FAULTS${LD_PRELOAD:+:$LD_PRELOAD}")
fi
status=0
"${preload[@]}" "$@" || status=$?
if [ "$status" -ne 0 ] || [ "$style" != unix ]; then
    exit "$status"
fi

# Again as nobody, from a copy it may run wherever the build is, in the folders, now its own.
user=nobody
if ! id "$user" >/dev/null 2>&1 || ! command -v setpriv >/dev/null; then
    echo "own-file-systems.sh: no user $user or no setpriv here; the run as a user is left out"
    exit 0
fi
echo "own-file-systems.sh: again as $user"
mkdir "$root/programa" "$root/casa" "$root/tmp"
mkdir -m 0700 "$root/casa/run"
cp "$1" "$root/programa/"
program="$root/programa/$(basename "$1")"
shift
if [ ${#preload[@]} -gt 0 ]; then
    cp "$FIGURAS_FAULTS" "$root/programa/"
    preload=(env "LD_PRELOAD=$root/programa/$(basename "$FIGURAS_FAULTS")")
fi
chmod -R a+rX "$root/programa"
find "$root/cheio" "$root/bindfs" -mindepth 1 -delete
chown "$user" "$root/cheio" "$root/bindfs" "$root/casa" "$root/casa/run" "$root/tmp"
[ -z "${FIGURAS_SMALL_FOLDER:-}" ] || chown "$user" "$root/pequeno"
find "$root/partilhada" -mindepth 1 ! -name alheia.png -delete
setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups \
    env HOME="$root/casa" TMPDIR="$root/tmp" XDG_RUNTIME_DIR="$root/casa/run" \
    "${preload[@]}" "$program" "$@"
