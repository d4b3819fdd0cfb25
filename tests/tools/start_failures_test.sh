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

# A mistake in the content stops the program with the mistake's place as the last line, and nothing else said twice.
game=$scratch/damaged
mkdir -p "$game"
cp "$program" "$game/fathom"
ln -s "$(dirname "$program")/assets" "$game/assets"

# stops EXPECTED_MISTAKE FILE SED_SCRIPT, with FILE under content/
stops() {
  rm -rf "$game/content" "$XDG_DATA_HOME"
  cp -rL "$(dirname "$program")/content" "$game/content"
  sed -i -e "$3" "$game/content/$2"
  local said
  said=$(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null timeout 60 "$game/fathom" 2>&1)
  local status=$?
  [[ $status != 0 && $status != 124 ]] || fail "it didn't stop (status $status) on: $1"
  [[ ${said##*$'\n'} == "Fathom can't run: content/$1" ]] || fail "expected the last line to name \"$1\", not: $said"
  [[ $(grep -c -F "$1" <<<"$said") == 1 ]] || fail "\"$1\" was said more than once: $said"
}

stops 'templates/services/app.yaml:6: expected a single value' \
  templates/services/app.yaml 's/bModeLimitTargetFrameCount: true/bModeLimitTargetFrameCount: [1]/'
stops 'templates/services/app.yaml:6: ClientApp has no field "bModeLimit"' \
  templates/services/app.yaml 's/bModeLimitTargetFrameCount:/bModeLimit:/'
stops 'scenes/start.yaml:13: there is no object "/App/Bullets"' \
  scenes/start.yaml 's#/App/FlyingBulletsSection#/App/Bullets#'
stops 'scenes/start.yaml:5: end of map flow not found' scenes/start.yaml '4s/}$//;5,$d'
stops 'templates/services/app.yaml:2: templates/services/app is its own base' \
  templates/services/app.yaml 's#^base: .*#base: templates/services/app#'
stops 'templates/services/app.yaml:2: there is no content/templates/services/gone.yaml' \
  templates/services/app.yaml 's#^base: .*#base: templates/services/gone#'
stops 'scenes/loader.yaml:3: there is no component "Waiter"' scenes/loader.yaml 's/OpenAppFirstWaitHelper/Waiter/'
