#!/usr/bin/env bash
# The real program, given as the argument, on machines that lack something.
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch/data
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR

fail() { echo "$1" >&2; exit 1; }

# refuses REASON VIDEO_DRIVER PROGRAM
refuses() {
  local said
  said=$(SDL_VIDEODRIVER=$2 timeout 60 "$3" 2>&1) && fail "it ran despite \"$1\""
  [[ $said == "Fathom can't run: $1"* && $said != *$'\n'* ]] || fail "expected one line on \"$1\", not: $said"
}

refuses "there is no display" wayland "$program"
refuses "OpenGL ES 3 is not available" dummy "$program"

cp "$program" "$scratch/fathom"
ln -s "$(dirname "$program")/content" "$scratch/content"
refuses "its content is missing" offscreen "$scratch/fathom"
