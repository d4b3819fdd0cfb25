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

# A mistake in the content stops the program with the mistake's place as the last line, and nothing else said twice,
# having taken little more memory than a start that succeeds.
game=$scratch/damaged
mkdir -p "$game"
cp "$program" "$game/fathom"

# Prints what the program said, and exits with its status; a program that grows past the bound is killed.
bounded() {
  python3 - "$@" <<'PYTHON'
import subprocess, sys, time
limit_kb = 700_000
game = subprocess.Popen(sys.argv[1:], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
deadline = time.monotonic() + 60
while game.poll() is None:
    try:
        status = open(f"/proc/{game.pid}/status").read()
        rss = int(next(line.split()[1] for line in status.splitlines() if line.startswith("VmRSS")))
    except (OSError, StopIteration):
        rss = 0
    if rss > limit_kb or time.monotonic() > deadline:
        game.kill()
        game.wait()
        sys.exit(f"it was stopped at {rss} kB" if rss > limit_kb else "it never stopped")
    time.sleep(0.02)
sys.stdout.write(game.stdout.read().decode(errors="replace"))
sys.exit(game.returncode)
PYTHON
}

# stops EXPECTED_MISTAKE SHELL_COMMAND, where the command damages the game's folder
stops() {
  rm -rf "$game/content" "$game/assets" "$XDG_DATA_HOME"
  cp -rL "$(dirname "$program")/content" "$game/content"
  cp -rs "$(readlink -f "$(dirname "$program")/assets")" "$game/assets"
  (cd "$game" && eval "$2")
  local said
  # The GL driver keeps memory until exit. The game's leaks show in the tests that need no window.
  said=$(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    bounded "$game/fathom" 2>&1) && fail "it ran despite: $1"
  [[ ${said##*$'\n'} == "Fathom can't run: content/$1" ]] || fail "expected the last line to name \"$1\", not: $said"
  [[ $(grep -c -F "$1" <<<"$said") == 1 ]] || fail "\"$1\" was said more than once: $said"
}

app=content/templates/services/app.yaml
stops 'templates/services/app.yaml:6: expected a single value' \
  "sed -i 's/bModeLimitTargetFrameCount: true/bModeLimitTargetFrameCount: [1]/' $app"
stops 'templates/services/app.yaml:6: ClientApp has no field "bModeLimit"' \
  "sed -i 's/bModeLimitTargetFrameCount:/bModeLimit:/' $app"
stops 'templates/services/app.yaml:5: ClientApp needs its object to be tagged AppSection' "sed -i '/^tag:/d' $app"
stops 'templates/services/app.yaml:3: there is no tag "ApppSection"' "sed -i 's/^tag: AppSection/tag: ApppSection/' $app"
stops 'scenes/start.yaml:13: there is no object "/App/Bullets"' \
  "sed -i 's#/App/FlyingBulletsSection#/App/Bullets#' content/scenes/start.yaml"
stops 'scenes/start.yaml:4: end of map flow not found' "sed -i '4s/}\$//;5,\$d' content/scenes/start.yaml"
stops 'templates/services/app.yaml:2: templates/services/app is its own base' \
  "sed -i 's#^base: .*#base: templates/services/app#' $app"
stops 'templates/services/app.yaml:2: there is no content/templates/services/gone.yaml' \
  "sed -i 's#^base: .*#base: templates/services/gone#' $app"
stops 'scenes/loader.yaml:3: there is no component "Waiter"' \
  "sed -i 's/OpenAppFirstWaitHelper/Waiter/' content/scenes/loader.yaml"
# A part that the code can't do without, left out, misnamed or misspelt: named where its component is described.
stops 'templates/services/soul.yaml:3: there is no component "SoulLogicSystei"' \
  "sed -i 's/SoulLogicSystem:/SoulLogicSystei:/' content/templates/services/soul.yaml"
stops 'templates/ui/console.yaml:5: UITextInfoShow.kTextInfo is missing' \
  "sed -i 's#kTextInfo: Root/Lines, ##' content/templates/ui/console.yaml"
stops 'templates/fish/player.yaml:14: MainRoleJoyControlerBaseLogic.kMyRoleModelSectionName names "Modle", and kun has no such child' \
  "sed -i 's/kMyRoleModelSectionName: Model/kMyRoleModelSectionName: Modle/' content/templates/fish/player.yaml"
stops 'templates/ui/joy_buttons.yaml:5: UIJoyOPButtons needs an object "Root/RushButton" below UIJoyOPButtons' \
  "sed -i 's/^      RushButton:/      RushButtun:/' content/templates/ui/joy_buttons.yaml"
stops 'templates/ui/updating.yaml:3: UIUpdating needs an object "Root/Progress" below UIUpdating' \
  "sed -i '/^base:/d' content/templates/ui/updating.yaml"
# Without the publisher's bridge the start-up gate could never open.
stops 'scenes/start.yaml:3: ClientApp needs a VarunelSDKContents in the scene, and there is none' \
  "sed -i '/VarunelSDKContents/d' content/templates/services/publisher.yaml"

# Small files that would stand for gigabytes, or drop what follows.
cat >"$scratch/bomb.yaml" <<'YAML'
a: &a [x, x, x, x, x, x, x, x, x, x]
b: &b [*a, *a, *a, *a, *a, *a, *a, *a, *a, *a]
c: &c [*b, *b, *b, *b, *b, *b, *b, *b, *b, *b]
d: &d [*c, *c, *c, *c, *c, *c, *c, *c, *c, *c]
e: &e [*d, *d, *d, *d, *d, *d, *d, *d, *d, *d]
f: &f [*e, *e, *e, *e, *e, *e, *e, *e, *e, *e]
g: &g [*f, *f, *f, *f, *f, *f, *f, *f, *f, *f]
h: &h [*g, *g, *g, *g, *g, *g, *g, *g, *g, *g]
i: &i [*h, *h, *h, *h, *h, *h, *h, *h, *h, *h]
YAML
stops 'tables/bomb.yaml:6: it stands for more than 250000 values' "cp '$scratch/bomb.yaml' content/tables/bomb.yaml &&
  sed -i 's#kAllString: !include tables/strings#&, kMore: !include tables/bomb#' content/templates/ui/root.yaml"
appended=$(($(wc -l <"$(dirname "$program")/content/tables/strings.yaml") + 1))
stops "tables/strings.yaml:$appended: this stands outside the value above: a file holds one" \
  "echo 'extra: 1' >>content/tables/strings.yaml"
python3 -c '
import struct, sys, zlib
def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))
header = struct.pack(">IIBBBBB", 16384, 16384, 8, 6, 0, 0, 0)
sys.stdout.buffer.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(4096))))
' >"$scratch/huge.png"
stops 'templates/ui/waiting.yaml:6: art/ui/title/sky.png is 16384 x 16384, larger than 4096 on a side' \
  "cp --remove-destination '$scratch/huge.png' assets/art/ui/title/sky.png"
# A picture or a model cut short, as a copy that stopped halfway leaves it.
cut() { echo "head -c \$((\$(stat -L -c %s assets/$1) / 2)) assets/$1 >'$scratch/cut' && cp --remove-destination '$scratch/cut' assets/$1"; }
stops 'templates/ui/lobby/backdrop.yaml:3: art/ui/backdrop.png is cut short' "$(cut art/ui/backdrop.png)"
stops 'templates/models/kun.yaml:6: models/players/kun_1.glb: it is cut short' "$(cut models/players/kun_1.glb)"

# Text that the reader can't make sense of, or that is far larger than any content file, is refused as it is read.
stops 'tables/cards.yaml:1: did not find expected node content' "echo , >content/tables/cards.yaml"
stops 'templates/services/app.yaml:1: this stands outside the value above: a file holds one' \
  "echo '[SaveLoadData], extra' >$app"
stops 'tables/strings.yaml:1: it is larger than 4 MiB' \
  "python3 -c 'import sys; sys.stdout.write(\"- x\\n\" * 13_107_200)' >content/tables/strings.yaml"

# Numbers outside their range, and tables that the game can't do without left empty.
effects=content/templates/services/effects.yaml
stops 'templates/services/effects.yaml:6: EffectsManager.iCap is 2147483647, outside 1 to 1000' \
  "sed -i 's/iCap: 4/iCap: 2147483647/' $effects"
stops 'templates/services/effects.yaml:6: EffectsManager.iCap is -4, outside 1 to 1000' \
  "sed -i 's/iCap: 4/iCap: -4/' $effects"
stops 'tables/cards.yaml:1: CardLogicSystem.kAllCardDataUnitList is missing' ': >content/tables/cards.yaml'
stops 'tables/strings.yaml:1: StringTableManager.kAllString is empty' ': >content/tables/strings.yaml'
stops 'templates/services/app.yaml:1: the file is empty' ": >$app"
stops 'tables/scenes.yaml:1: there are no scenes' ': >content/tables/scenes.yaml'
stops 'tables/layers.yaml:1: there are no layers' ': >content/tables/layers.yaml'
stops 'templates/ui/story.yaml:34: TweenPlayer.swings is 2147483647, outside 0 to 1000' \
  "sed -i 's/swings: 6/swings: 2147483647/' content/templates/ui/story.yaml"
stops 'tables/collisions.yaml:1: no layers meet' ': >content/tables/collisions.yaml'
stops 'tables/sprites.yaml:1: UIFunctionManager.kAllTexICON is empty' ': >content/tables/sprites.yaml'
stops 'tables/lobby_sounds.yaml:1: GameEnterUIMgr.soundEffectUnits is empty' ': >content/tables/lobby_sounds.yaml'

# What every screen leans on, and what the start itself steps through, is checked as the start is built.
stops 'materials/text.yaml:1: "shader" is missing' "sed -i '/^shader/d' content/materials/text.yaml"
stops 'art/borders.yaml:16: expected a list of 4 numbers' \
  "sed -i 's#^art/ui/panel: .*#art/ui/panel: [96, 96, 96]#' content/art/borders.yaml"
stops 'scenes/start.yaml:3: the start scene has no CardLogicSystem' \
  "sed -i '/CardLogicSystem/d' content/templates/services/cards.yaml"
stops 'scenes/start.yaml:6: Sounds holds MusicBGMPlayer, and would be lost at the first scene load: it needs DontDestroySelf' \
  "sed -i '/DontDestroySelf/d' content/templates/services/service.yaml"
stops 'templates/models/dakouwa.yaml:10: MeshRenderer.materials is empty' \
  "sed -i 's#dakouwa_2, materials: \[materials/fish\]#dakouwa_2, materials: []#' content/templates/models/dakouwa.yaml"
stops 'scenes/loader.yaml:2: the first scene has no OpenAppFirstWaitHelper, and so leads nowhere' \
  "sed -i '/Loader:/d' content/scenes/loader.yaml"
stops 'scenes/loader.yaml:2: the first scene has no OpenAppFirstWaitHelper, and so leads nowhere' \
  "sed -i 's/Loader: .*/Loader: {}/' content/scenes/loader.yaml"
stops 'animators/start_up.yaml:6: the start-up state PreStart has no ClientAppStateBHPreStart' \
  "sed -i '/ClientAppStateBHPreStart/d' content/animators/start_up.yaml"
stops 'animators/start_up.yaml:8: ClientAppStateBHPreStart.MyState is CLIENT_APP_GAME_STATE_GAMING, and the state PreStart stands for CLIENT_APP_GAME_STATE_PRE_START' \
  "sed -i 's/MyState: CLIENT_APP_GAME_STATE_PRE_START/MyState: CLIENT_APP_GAME_STATE_GAMING/' content/animators/start_up.yaml"
stops 'animators/start_up.yaml:13: ClientAppStateBHPreUpdating.fUpdateTimeLen is 1e+30, more than 60' \
  "sed -i 's/MyState: CLIENT_APP_GAME_STATE_UPDATING/&, fUpdateTimeLen: 1e30/' content/animators/start_up.yaml"
stops 'scenes/start.yaml:3: the start scene has no SoundEffectsManager' \
  "sed -i '/SoundEffectsManager/d' content/templates/services/sounds.yaml"
stops 'templates/services/sounds.yaml:4: SoundEffectsManager needs a clip, listed in kSrcAudioClip or in its clipFolder' \
  "sed -i 's/SoundEffectsManager: .*/SoundEffectsManager: {}/' content/templates/services/sounds.yaml"
stops 'tables/scenes.yaml:2: it lists 3 scenes, and the game needs 4: the first, the start, the middle and a level' \
  "sed -i '/^- sea/d' content/tables/scenes.yaml"
stops 'tables/scenes.yaml:2: there is no content/scenes/loader - start.yaml' \
  "sed -i 's/^- start/  - start/' content/tables/scenes.yaml"

# Names that lead nowhere, and names given twice, in what the start scene takes in.
stops 'tables/affixes.yaml:8: there is no sprite "hearts"' \
  "sed -i '0,/AdditionAffixIconName: heart}/s//AdditionAffixIconName: hearts}/' content/tables/affixes.yaml"
stops 'templates/services/sounds.yaml:7: there is no music "music_lobbi"' \
  "sed -i 's/cStrDefaultLobbyBGMName: music_lobby/cStrDefaultLobbyBGMName: music_lobbi/' content/templates/services/sounds.yaml"
stops 'tables/bombs.yaml:8: there is no sound "boom"' \
  "sed -i '0,/kBombSoundEffect: explosion/s//kBombSoundEffect: boom/' content/tables/bombs.yaml"
stops 'templates/services/effects.yaml:5: there is no .yaml file in content/templates/effectz' \
  "sed -i 's#templateFolder: templates/effects#templateFolder: templates/effectz#' content/templates/services/effects.yaml"
stops 'templates/ui/tutorial.yaml:21: FreshGuidingSystemFishGame.kFreshGuidingAllUnits has a step 6000, which this tutorial has no lesson for' \
  "sed -i 's/iMyIniID: 600,/iMyIniID: 6000,/' content/templates/ui/tutorial.yaml"
stops 'templates/ui/tutorial.yaml:24: FreshGuidingSystemFishGame.kNeedCallWhenFinsihThisGuidInDetailInstance names "OnDoWhenBeforeUIClose61", which is no operation of the tutorial' \
  "sed -i 's/OnDoWhenBeforeUIClose610/OnDoWhenBeforeUIClose61/' content/templates/ui/tutorial.yaml"
stops 'templates/ui/tutorial.yaml:19: there is no overlay "FreshGuid_500"' \
  "sed -i 's/^  FreshGuid_500:/  FreshGuid_5000:/' content/templates/ui/tutorial.yaml"
stops 'tables/strings.yaml:3: string 1000 is given twice, first at content/tables/strings.yaml:2' \
  "sed -i 's/iSID: 1002,/iSID: 1000,/' content/tables/strings.yaml"
stops 'tables/sprites.yaml:4: sprite "Card_BG_bronze" is given twice, first at content/tables/sprites.yaml:3' \
  "sed -i 's#^- art/ui/cards/Card_BG_gold\$#- art/ui/cards/Card_BG_bronze#' content/tables/sprites.yaml"
stops 'templates/fish/junian_red.yaml:4: fish 10005 is given twice, first at content/templates/fish/junian.yaml:4' \
  "sed -i 's/MyRoleID: 10007/MyRoleID: 10005/' content/templates/fish/junian_red.yaml"
stops 'tables/lobby_sounds.yaml:4: SoundEffectUnit.SoundEffectDreb is missing, and so gives lobby sound "A" twice, first at content/tables/lobby_sounds.yaml:2' \
  "sed -i 's/{SoundEffectDreb: C, /{/' content/tables/lobby_sounds.yaml"

# What the code itself shows and plays by name, in the folders that give those names.
stops 'templates/services/effects.yaml:5: there is no effect "FX_OpenCard_Level03", which the opened egg shows' \
  "rm content/templates/effects/FX_OpenCard_Level03.yaml"
