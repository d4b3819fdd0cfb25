/*
 * Checks in a running game that the shipped sounds, music and effects start, stop and follow the
 * play as they should. The sound tests look at the sources under the sound manager:
 * HeardAfterTapping times them from a touch on, through a scene load if the touch causes one,
 * while Loops and MusicHeard take a snapshot of one moment and have to be asked again as frames
 * pass. The effect tests show each template once and see it return to its pool, then steer the
 * fish to see which of its layers emit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/save/SaveLoadData.h"
#include "app/save/cGameSaveData.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/sound/MusicBGMPlayer.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "meta/cards/CardLogicSystem.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/eggs/DanSaveData.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/audio/SoundSource.h"
#include "platform/content/Content.h"
#include "platform/content/Templates.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleSystem.h"
#include "roles/effects/TransEffectHosterCommon.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_MainRoleFish.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "support/Enemies.h"
#include "support/Game.h"
#include "support/Screenshot.h"
#include "ui/pause/UIOnPause.h"

namespace fathom {
namespace {

// Adds up the living particles of all systems below the effect, so one busy layer is enough for a
// count above zero.
int ParticlesOf(const Object& effect) {
  int count = 0;
  for (const Ref<ParticleSystem>& system : effect.FindAllBelow<ParticleSystem>()) count += system->ParticleCount();
  return count;
}

TEST(ShippedSounds, AllPlayByNameAndTheMusicFollowsTheScene) {
  Game game;
  game.Launch();
  const std::vector<std::string> sounds = Content::List("sounds", ".py");
  ASSERT_FALSE(sounds.empty());
  for (const std::string& path : sounds) {
    const std::string name = path.substr(path.find('/') + 1);
    // Names that begin with an underscore belong to programs that aren't played as sounds.
    if (name.starts_with('_')) continue;
    game.Advance(0.1s);
    const Ref<SoundSource> source = SoundEffectsManager::kInstance()->PlaySingleSoundEffect(name, {}).Source();
    EXPECT_TRUE(source && source->IsPlaying() && !source->IsPositional()) << name;
  }
  MusicBGMPlayer& music = *MusicBGMPlayer::kInstance();
  EXPECT_TRUE(music.IfBGMPlaying("music_lobby"));

  game.StartRun();
  game.Advance(3s);
  // Both pieces are asked about, because the new one starting doesn't show that the old one has
  // stopped.
  EXPECT_TRUE(music.IfBGMPlaying("music_fight"));
  EXPECT_FALSE(music.IfBGMPlaying("music_lobby"));
}

TEST(ShippedSounds, ACutOrMissingSoundIsSaidOnceAtTheFolderAndTheOthersStillPlay) {
  Game game;
  // Both replacements have to be in place before the launch, which is when the sounds are loaded
  // and the two errors are logged. The first 3000 bytes keep the start of the file, where a WAV
  // header gives the sizes, so the sound promises more than it holds.
  Content::Provide("sounds/bite.wav", Content::ReadFile("sounds/bite.wav").substr(0, 3000));
  Content::Provide("sounds/hum.py", "sound = effect(hum(), loudness=-24)\n");  // a program the build hasn't run
  game.Launch();
  const std::string folder = "content/templates/services/sounds.yaml:4: ";
  EXPECT_EQ(game.log.TakeErrors(folder + "sounds/bite.wav: it is cut short"), 1);
  EXPECT_EQ(game.log.TakeErrors(folder + "there is no content/sounds/hum.wav"), 1);

  SoundEffectsManager& sounds = *SoundEffectsManager::kInstance();
  // A sound that failed to load gives an empty source instead of a crash, and the attempt to play
  // it logs an error of its own.
  EXPECT_FALSE(sounds.PlaySingleSoundEffect("bite", {}).Source());
  EXPECT_EQ(game.log.TakeErrors("没有在池内找到"), 1);
  for (const char* name : {"alert", "ui_click", "eat"}) {
    const Ref<SoundSource> source = sounds.PlaySingleSoundEffect(name, {}).Source();
    EXPECT_TRUE(source && source->IsPlaying()) << name;
  }
}

TEST(ShippedSounds, WithSoundSwitchedOffOnlyTheMusicIsLeft) {
  Game game;
  game.Launch();
  game.StartRun();
  game.Advance(1s);

  UIOnPause::SoundSwitch(false);

  const Ref<Object> music = MusicBGMPlayer::kInstance()->MyUsingObjectTransSectionTrans();
  for (const Ref<SoundSource>& source : Scene::FindComponents<SoundSource>(Hidden::kInclude)) {
    const Object& host = source->GetObject();
    // A pooled host that is inactive makes no sound, so its volume doesn't matter. The search
    // includes hidden objects, so these have to be passed over here.
    const bool waitsInPool = host.Find<SoundEffectsManager::Bridge>() && !host.IsActive();
    if (&host == music.Get() || waitsInPool) continue;
    EXPECT_EQ(source->Volume(), 0) << host.Path();
  }
}

std::vector<Ref<SoundSource>> PlayingHosts() {
  std::vector<Ref<SoundSource>> playing;
  for (const auto& source :
       SoundEffectsManager::kInstance()->MyUsingObjectTransSectionTrans()->FindAllBelow<SoundSource>()) {
    if (source->IsPlaying()) playing.push_back(source);
  }
  return playing;
}

/// Taps the widget, and gives how long each pooled sound that was playing then went on playing: in seconds of real
/// time from the tap, by the name of its clip.
std::map<std::string, double> HeardAfterTapping(Game& game, std::string_view widget) {
  // Joins the sounds from before the tap with those it started. A source may be in the list twice,
  // which does no harm, as its time is set only once.
  std::vector<Ref<SoundSource>> playing = PlayingHosts();
  const double start = Time::Real();
  game.Tap(widget);
  std::ranges::copy(PlayingHosts(), std::back_inserter(playing));
  std::map<std::string, double> heard;
  // Zero stands for a sound that hasn't stopped yet. Sources with the same clip share an entry,
  // which keeps the time of the first one to stop.
  for (const Ref<SoundSource>& source : playing) heard[std::string(source->Clip()->Name())] = 0;
  const auto followed = [&] {
    for (const Ref<SoundSource>& source : playing) {
      double& stopped = heard[std::string(source->Clip()->Name())];
      if (stopped == 0 && !source->IsPlaying()) stopped = Time::Real() - start;
    }
    return std::ranges::none_of(heard, [](const auto& clip) { return clip.second == 0; });
  };
  // The first call comes before any further frame, so sounds that were over by the end of the tap
  // get their time at once.
  EXPECT_TRUE(followed() || game.AdvanceUntil(followed));
  return heard;
}

TEST(ShippedSounds, ATapIsHeardToItsEndThroughTheLoadItAsksFor) {
  constexpr double kFewFrames = 0.1;  // a tap takes a press and a release
  const auto length = [](const std::string& name) {
    return SoundEffectsManager::kInstance()->GetSrcAudioClip(name)->Length();
  };
  Game game;
  game.Launch();
  const std::map<std::string, double> dive = HeardAfterTapping(game, "Lobby/Root/Main/Start");
  ASSERT_TRUE(GameSceneManager::kInstance()->CurrentInGameScene());
  // Had the load cut the sound off, the time would fall short of the clip's length by more than
  // the tolerance.
  EXPECT_NEAR(dive.at("ui_start"), length("ui_start"), kFewFrames);

  game.Advance(1s);
  MainRoleSceneRunningTimeInfo::MainRoleInfo()->MyHPLogic->KillMySelf();
  // The windows take time to open, so each button is waited for before it is touched.
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.CanTap("UIResurrection/Root/Panel/GiveUp"); }));
  game.Tap("UIResurrection/Root/Panel/GiveUp");
  ASSERT_TRUE(game.AdvanceUntil([&] { return game.CanTap("UISettlement/Root/Panel/Buttons/Return"); }, 15s));
  game.Advance(3s);
  SoundEffectsManager::PlaySoundEffect_NamePos("collect", {});  // of the level, so it ends with it
  const std::map<std::string, double> home = HeardAfterTapping(game, "UISettlement/Root/Panel/Buttons/Return");
  EXPECT_TRUE(GameSceneManager::kInstance()->CurrentInLobbyScene());
  // The two sounds of this tap differ: the button's plays to its full length while the level's
  // stops with the load.
  EXPECT_NEAR(home.at("ui_open"), length("ui_open"), kFewFrames);
  EXPECT_LT(home.at("collect"), kFewFrames);
}

// Buttons and windows play their sounds through the interface's services, as the question before a run does.
TEST(ShippedSounds, AButtonsOwnSoundIsHeardToItsEndThroughTheLoadItAsksFor) {
  Game game;
  game.Launch();
  DanSaveData& eggs = *SaveLoadData::LiveSave()->danSaveData;
  DanSaveUnit egg;
  egg.danIniID = 11;
  // With an egg in each slot, the start button asks a question before the run. The Yes in that
  // question is the button under test.
  for (int nest = 0; nest < DanLogicSystem::kSlots; ++nest) {
    egg.danSID = NextId();
    eggs.Add(egg);
  }
  // The eggs were put into the save directly, so the lobby has to be told to read its data again.
  GameEnterUIMgr::Instance()->AllDataRefresh();
  game.Tap("Lobby/Root/Main/Start");
  game.Advance(0.5s);  // for the one-shot of the start to end

  const std::map<std::string, double> heard = HeardAfterTapping(game, "UITipsMessage/Root/YesOrNo/Panel/Yes");
  ASSERT_TRUE(GameSceneManager::kInstance()->CurrentInGameScene());
  const std::string click = "ui_click";  // the buttons' own
  // Checked first, because at() throws when the name is missing.
  ASSERT_TRUE(heard.contains(click));
  EXPECT_NEAR(heard.at(click), SoundEffectsManager::kInstance()->GetSrcAudioClip(click)->Length(), 0.1);
}

// The skill's sound starts in the frame of the touch on its button, as the interface's own sounds do.
TEST(ShippedSounds, ASkillsSoundEndsWithItsLevelThoughATouchStartedIt) {
  constexpr int kRanYi = 10006;
  for (const bool click : {false, true}) {
    SCOPED_TRACE(click ? "a click" : "a tap");
    Game game;
    game.Launch();
    CardLogicSystem& cards = *CardLogicSystem::kInstance();
    // The card is changed before the run starts, since the run takes its fish, and with it the
    // skill, from the current set.
    cards.AlterCardCombination(cards.CurrentCardCombinaIdnex(), kRanYi);
    game.StartRun();
    EmptyTheSea();
    game.Advance(1.5s);
    RoleLevelManager::KInstance()->AddExp(450);  // a full bar
    game.Advance(0.3s);

    constexpr std::string_view kSkillButton = "UIJoyOPButtons/Root/SkillButtonSection/SkillButtonZi";
    click ? game.Click(kSkillButton) : game.Tap(kSkillButton);
    // Taken right after the touch with no further frame, so the sound must have started within the
    // touch itself.
    const std::vector<Ref<SoundSource>> playing = PlayingHosts();
    const auto heal = std::ranges::find(playing, "heal", [](const auto& source) { return source->Clip()->Name(); });
    ASSERT_NE(heal, playing.end());
    const double start = Time::Real();
    GameSceneManager::kInstance()->Load2MiddleScene();
    ASSERT_TRUE(game.AdvanceUntil([] { return GameSceneManager::kInstance()->CurrentInLobbyScene(); }));
    EXPECT_FALSE((*heal)->IsPlaying());
    EXPECT_LT(Time::Real() - start, (*heal)->Clip()->Length() / 2);  // it would still be heard
  }
}

/// The names of the pooled sounds that are looping.
std::string Loops() {
  // The names are joined without a separator. Comparing the result with a single name therefore
  // also shows that no second sound is looping.
  std::string names;
  for (const auto& source :
       SoundEffectsManager::kInstance()->MyUsingObjectTransSectionTrans()->FindAllBelow<SoundSource>()) {
    if (source->Loops()) names += source->Clip()->Name();
  }
  return names;
}

/// The pieces of music that can be heard now.
std::set<std::string> MusicHeard() {
  std::set<std::string> heard;
  for (const Ref<SoundSource>& source : Scene::FindComponents<SoundSource>()) {
    const Ref<SoundClip> clip = source->Clip();
    // A clip counts as music if the music player has this very clip under its name; a sound effect
    // that merely shared the name would not pass.
    const bool music = clip && MusicBGMPlayer::kInstance()->GetSrcAudioClip(clip->Name()) == clip;
    // A piece that is still playing at volume 0, such as one that has faded out, isn't counted as
    // heard.
    if (music && source->IsPlaying() && source->Volume() > 0) heard.emplace(clip->Name());
  }
  return heard;
}

TEST(ShippedSounds, TheMusicSwitchGovernsAlchemyTimeAndOnePiecePlaysAtATime) {
  for (const bool musicOn : {false, true}) {
    Game game;
    game.Launch();
    game.StartRun();
    EmptyTheSea();
    game.Advance(4s);  // the lobby's music has faded
    game.Tap("UIHUD/Root/Pause");
    game.Tap(musicOn ? "UIOnPause/Root/Panel/Music/Open" : "UIOnPause/Root/Panel/Music/Close");
    game.Tap("UIOnPause/Root/Panel/Resume");
    RoleLevelManager& levels = *RoleLevelManager::KInstance();
    // Adds exactly what the next rank costs. Alchemy time follows a little later, so its start is
    // waited for below.
    levels.AddExp(levels.CurrentRankUPExp());

    std::set<std::string> loopsHeard;
    std::set<std::string> musicHeard;
    size_t mostPieces = 0;
    ASSERT_TRUE(game.AdvanceUntil([&] { return levels.AlchemyTimeIng(); }));
    ASSERT_TRUE(game.AdvanceUntil(
        [&] {
          // The condition also does the recording. It runs again as the game advances, so two
          // pieces that overlap for a moment would raise mostPieces to 2.
          const std::set<std::string> pieces = MusicHeard();
          mostPieces = std::max(mostPieces, pieces.size());
          musicHeard.insert(pieces.begin(), pieces.end());
          loopsHeard.insert(Loops());
          return !levels.AlchemyTimeIng();
        },
        30s));
    EXPECT_EQ(musicHeard, musicOn ? std::set<std::string>{"music_fight"} : std::set<std::string>{});
    EXPECT_EQ(mostPieces, musicOn ? 1u : 0u);
    // Each entry is the joined result of Loops, so this asks for a moment when alchemy_start was
    // the only loop.
    EXPECT_TRUE(loopsHeard.contains("alchemy_start")) << "alchemy time keeps a sound of its own";
  }
}

TEST(ShippedEffects, AllShowByNameAndReturnToTheirPool) {
  Game game;
  game.Launch();
  game.StartRun();
  game.Advance(1s);

  std::vector<Ref<Object>> shown;
  for (const Ref<Object>& source : LoadTemplates("templates/effects")) {
    shown.push_back(EffectsManager::CreateEffect(source->Name(), Vec3(1100, 990, 0)));
  }
  game.Advance(0.1s);
  for (const Ref<Object>& effect : shown) {
    // Each particle system accounts for one renderer, so a surplus means a model: three renderers
    // with two systems leave one for it. Such an effect is visible even without particles.
    const bool hasModel = effect->FindAllBelow<Renderer>().size() > effect->FindAllBelow<ParticleSystem>().size();
    EXPECT_TRUE(hasModel || ParticlesOf(*effect) > 0) << effect->Name();
  }
  // Long enough for the effects to run out. One that lasts longer than these four seconds would
  // fail the check below.
  game.Advance(4s);
  // The references stay usable because a finished effect is moved under the pool and not
  // destroyed.
  for (const Ref<Object>& effect : shown) EXPECT_EQ(effect->Parent()->Name(), "EffectsObjectPool") << effect->Name();
}

TEST(ShippedEffects, FollowHowTheFishSwims) {
  Game game;
  game.Launch();
  game.StartRun();
  EmptyTheSea();
  game.Advance(0.3s);
  Object& fish = *ClientApp::kInstance()->MainRoleFish();
  fish.SetPosition({1060, 992, 0});
  // Asks whether a layer is giving off new particles, so those still fading from before don't
  // count. The path has to exist, as the result is dereferenced unchecked.
  const auto emits = [&](const std::string& path) {
    const Object& layer = *fish.FindChild("Model/Effects/" + path);
    return layer.IsActive() && layer.Find<ParticleSystem>()->IsEmitting();
  };

  game.Steer({1, 0});
  fish.Find<TransEffectHosterCommon>()->OpenPhagotrophyEffect();
  game.Advance(0.2s);
  EXPECT_EQ(Loops(), "swim_loop");
  // The meal effect has been opened by now, but it doesn't show while the fish swims slowly.
  EXPECT_FALSE(emits("Rush/Lines") || emits("Meal") || emits("Spray/Calm"));

  game.HoldKey(Key::kLeftShift);
  game.Advance(0.6s);
  // The rush loop has to replace the swimming loop, not join it.
  EXPECT_EQ(Loops(), "rush_loop");
  EXPECT_TRUE(emits("Rush/Lines") && emits("Meal"));
  Screenshot("effects_rush");

  game.ReleaseKey(Key::kLeftShift);
  // Seven units higher, the calm spray comes on, which stayed off at 992. The rush is over by
  // then, so its own spray must not show.
  fish.SetPosition({1060, 999, 0});
  game.Advance(0.7s);
  EXPECT_FALSE(emits("Rush/Lines") || emits("Meal") || emits("Spray/Rushing"));
  EXPECT_TRUE(emits("Spray/Calm"));
  Screenshot("effects_spray");

  // A fish that is switched off must take its loop with it, or the sound would go on without an
  // end.
  fish.SetActive(false);
  EXPECT_EQ(Loops(), "");
}

}  // namespace
}  // namespace fathom
