#!/usr/bin/env bash
# The real program, given as the first argument, on a read-only disk that holds the save given as the second: the
# save stays as it was, and the log names the write that the disk refused, not a clean-up that had nothing to do.
# A disk of its own is mounted in a namespace of its own, which needs no root; a machine that allows none skips.
set -u
skip() {
  echo "skipped: $1" >&2
  exit 77
}
fail() {
  echo "$1" >&2
  exit 1
}

if [[ ${1:-} != --inside ]]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  mkdir "$scratch/probe"
  unshare -rm sh -c 'mount -t tmpfs none "$1" && mount -o remount,bind,ro "$1"' _ "$scratch/probe" 2>/dev/null ||
    skip "this machine lets no user mount a read-only disk of their own (unshare -rm)"
  unshare -rm "$0" --inside "$scratch" "$@"
  exit
fi

scratch=$2 program=$3 save=$4
disk=$scratch/disk folder=$scratch/disk/fathom said=$scratch/said.txt
mkdir "$disk" && mount -t tmpfs none "$disk" || fail "the disk was not mounted"
mkdir "$folder" && cp "$save" "$folder/GameRXDataThreadSave.sav" || fail "the save was not put on the disk"
echo '{"PlayedStartShow": 1, "ExistDataSave": 1}' >"$folder/preferences.json"
mount -o remount,bind,ro "$disk" || fail "the disk was not made read-only"

# The game loads the save soon after it starts, and saves again within a few seconds.
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME=$disk \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$program" >"$said" 2>&1 &
game=$!
for ((tenths = 0; tenths < 600; ++tenths)); do
  grep -q 'Could not write the save' "$said" && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill "$game" 2>/dev/null
wait "$game"

cmp -s "$save" "$folder/GameRXDataThreadSave.sav" || fail "the save changed"
failure="Could not write the save: cannot create $folder/GameRXDataThreadSave_Pre.sav: Read-only file system"
grep -q -F "$failure" "$said" || fail "expected \"$failure\" in: $(grep -F 'Could not' "$said" || tail -5 "$said")"
! grep -q 'cannot delete' "$said" || fail "a name that isn't there could not be deleted: $(grep -F 'cannot delete' "$said")"
