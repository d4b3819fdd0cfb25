/*
 * Runs sound effects and background music against a saved volume setting. Effects come from a pool
 * of hosts, and playing one gives a handle that stops being valid once its host has gone back.
 * Music uses two channels that fade into each other. Both wait for the save to load, so most tests
 * call LoadSave first, and both listen to events for volume changes and level loads.
 */
#include <gtest/gtest.h>

#include "app/ClientApp.h"
#include "app/events/AppEvents.h"
#include "app/events/SoundEvents.h"
#include "foundation/sound/MusicBGMPlayer.h"
#include "foundation/sound/SoundEffectsManager.h"
#include "platform/audio/SoundSource.h"
#include "platform/content/Schema.h"
#include "platform/input/Input.h"
#include "support/SaveServices.h"

namespace fathom {
namespace {

class Sound : public testing::Test {
 protected:
  // The flag goes into the spawned text, so a derived fixture has to pass it here; setting it
  // after construction would come too late for the spawn. A cap of 1 leaves one host waiting,
  // which is why a test can expect a returned host to be the next one used.
  explicit Sound(bool followsTimeScale = false) {
    stage.Spawn(fmt::format(R"(
      tag: AppSection
      components:
        ClientApp: {{}}
        Animator: {{}}
        SoundEffectsManager: {{kSrcAudioClip: [sounds/bite, sounds/swim_loop, sounds/skill], iCap: 1, iEverySrcObjCloneSafeCap: 1,
                               bIfSpeedDownWhenBulletTime: {}}}
        MusicBGMPlayer: {{kSrcMusicClip: [sounds/music_lobby, sounds/music_fight], iMusicAudioComponentsNum: 2}})",
                            followsTimeScale));
    stage.Step();
  }

  static SoundEffectsManager& Sounds() { return *SoundEffectsManager::kInstance(); }
  static MusicBGMPlayer& Music() { return *MusicBGMPlayer::kInstance(); }
  static PlayingSound Play(std::string_view name, bool loop = false) {
    return Sounds().PlaySingleSoundEffect(name, {}, loop);
  }
  static float VolumeOf(std::string_view piece) {
    return Music().GetPlayingMusicUnit(piece)->MyAudioSource()->Volume();
  }

  void LoadSave() {
    save.LoadGameSaveData();
    // Effects come first here and music second, the reverse of the order in
    // E_AnnounceChangedSystemSoundVolume.
    save.MyGameSaveData->SetVolume(0.5f, 0.8f);
  }

  Stage stage;
  // Built from stage, so it must stay declared below it. Both exist before the constructor body
  // spawns the app section.
  SaveLoadData& save = SpawnSaveServices(stage);
};

TEST_F(Sound, WaitsForTheSaveAndPlaysABurstOfOneNameOnce) {
  EXPECT_FALSE(Play("bite"));
  LoadSave();
  // The refused attempt before the load did not count as a play, or this one would fall within its
  // burst.
  EXPECT_TRUE(Play("bite").Source()->IsPlaying());
  EXPECT_TRUE(Play("swim_loop"));
  stage.Step(3);
  // Three frames after the first bite the name is still blocked, and after five it is free.
  // Another name is not held up by it.
  EXPECT_FALSE(Play("bite"));
  stage.Step(2);
  EXPECT_TRUE(Play("bite"));

  EXPECT_FALSE(Play("roar"));
  EXPECT_EQ(stage.log.TakeErrors("没有在池内找到~！"), 1);
}

TEST_F(Sound, AOneShotGoesBackASecondAfterItsClipAndALoopAtALevelLoad) {
  LoadSave();
  const PlayingSound bite = Play("bite");
  const PlayingSound loop = Play("swim_loop", true);
  EXPECT_FLOAT_EQ(loop.Source()->Volume(), 0.5f);
  EventManager::Call(E_AnnounceChangedSystemSoundVolume{1, 0.2f});
  EXPECT_FLOAT_EQ(loop.Source()->Volume(), 0.2f);

  // The clip's end alone does not release the host: 0.9 s later the handle still holds, and at 1.1
  // s it has lapsed.
  stage.Advance(Seconds(bite.Source()->Clip()->Length() + 0.9));
  EXPECT_TRUE(bite);
  stage.Advance(0.2s);
  EXPECT_FALSE(bite);

  stage.Advance(20s);
  // Keeps hold of the source itself, so that it can still be asked whether it plays after the loop
  // has ended.
  const Ref<SoundSource> source = loop.Source();
  EXPECT_TRUE(source->IsPlaying());
  EventManager::Call(E_BeforeCallLoadGameLevel{3});
  EXPECT_FALSE(source->IsPlaying());
}

/// Plays two one-shots when it is tapped: one of the interface, asked for as a button asks, and one of play.
class SoundsAtATap : public Component {
 public:
  static void Describe(Schema<SoundsAtATap>& schema) { schema.Operation("Play", &SoundsAtATap::Play); }

  PlayingSound ofPlay;

 private:
  // Their clips are long ones, so that they are still playing when the level loads.
  void Play() {
    EventManager::Call(E_PlaySingleSoundEffect{"swim_loop", {}, -1.0f, -1.0f, true});
    ofPlay = SoundEffectsManager::kInstance()->PlaySingleSoundEffect("skill", {});
  }
};
FATHOM_REGISTER(SoundsAtATap);

TEST_F(Sound, ALevelLoadSparesOnlyTheOneShotsOfTheInterface) {
  LoadSave();
  const SoundsAtATap& tapped = *stage
                                    .Spawn(R"(
    components: {Canvas: {}}
    children: {Button: {components: {Image: {}, SoundsAtATap: {}, Button: {onClick: Play}}}})")
                                    ->FindDescendant("Button")
                                    ->Find<SoundsAtATap>();
  stage.Step();
  // A tap needs the press and the release in separate frames, both over the button.
  for (const auto kind : {PointerInput::Kind::kDown, PointerInput::Kind::kUp}) {
    Input::Push(PointerInput{kind, {540, 960}, 0});
    stage.Step();
  }
  const auto playing = Sounds().MyUsingObjectTransSectionTrans()->FindAllBelow<SoundSource>();
  ASSERT_EQ(playing.size(), 2u);
  // The order of the search is not relied on: whichever source is not that of the handle belongs
  // to the interface.
  const Ref<SoundSource> ofInterface = playing[0] == tapped.ofPlay.Source() ? playing[1] : playing[0];
  ASSERT_TRUE(tapped.ofPlay && ofInterface->IsPlaying());
  const PlayingSound loop = Sounds().PlaySingleSoundEffect("bite", {}, true);

  EventManager::Call(E_BeforeCallLoadGameLevel{3});
  EXPECT_TRUE(ofInterface->IsPlaying());
  EXPECT_FALSE(tapped.ofPlay || loop);
  // Being spared by the level load does not make it endless; it still stops with its clip.
  stage.Advance(Seconds(ofInterface->Clip()->Length()));
  EXPECT_FALSE(ofInterface->IsPlaying());
}

TEST_F(Sound, ALateStopLeavesTheHostsNextSoundPlaying) {
  LoadSave();
  const PlayingSound loop = Play("swim_loop", true);
  const Ref<SoundSource> source = loop.Source();
  loop.Stop();
  ASSERT_EQ(Play("bite").Source(), source);

  // The old handle names a source that now plays another sound, so a stop must check that the
  // hand-out is still its own.
  SoundEffectsManager::SStopPlaySoundEffect(loop);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_FALSE(source->Loops());
}

class FollowingSound : public Sound {
 protected:
  FollowingSound() : Sound(true) {}
};

TEST_F(FollowingSound, KeepsTheTimeScaleOfItsHandOutAsItsPitch) {
  LoadSave();
  const int slow = ClientApp::kInstance()->AddTimeScale<cSystemTimeScaleByUnit>(0.5f, 100);
  const PlayingSound loop = Play("swim_loop", true);
  const Ref<SoundSource> source = loop.Source();
  // The pitch is taken when the host is handed out, so lifting the slow motion leaves this loop at
  // 0.5. The next hand-out must set it afresh, or the bite would inherit that pitch.
  ClientApp::kInstance()->RemoveTimeScale(slow);
  stage.Step();
  EXPECT_FLOAT_EQ(source->Pitch(), 0.5f);

  loop.Stop();
  ASSERT_EQ(Play("bite").Source(), source);
  EXPECT_FLOAT_EQ(source->Pitch(), 1);
}

TEST_F(Sound, AHostWithoutAClipGoesBackToItsQueue) {
  const Ref<Object> host = Sounds().PopCacheGameObjByStrKey("SoundEffectHoster");
  // With no clip there is no length to wait for, and the host must still not be lost to the pool.
  host->Find<ObjectPoolUnitReturnHelper>()->ActivateSelf(1);
  EXPECT_EQ(Sounds().PopCacheGameObjByStrKey("SoundEffectHoster"), host);
}

TEST_F(Sound, MusicCrossFadesOnGameTime) {
  LoadSave();
  Music().PlayBGM("music_lobby", false);
  EventManager::Call(E_StartMusicPlay("music_fight", true, -1));
  // The fading piece keeps its channel until it is silent, so with two channels a third request
  // finds none.
  EXPECT_FALSE(Music().PlayBGM("music_lobby"));
  EXPECT_EQ(stage.log.TakeErrors("没有可用单元"), 1);

  stage.Step(60);
  EXPECT_NEAR(VolumeOf("music_lobby"), 0.129f, 0.002f);
  EXPECT_NEAR(VolumeOf("music_fight"), 0.446f, 0.002f);

  ClientApp::kInstance()->PauseGame();
  // Five paused seconds would outlast the fade if it ran on real time.
  stage.Advance(5s);
  EXPECT_TRUE(Music().IfBGMPlaying("music_lobby"));
  // The new music volume arrives while the fade is frozen, and the incoming piece must end at 0.3
  // rather than at the 0.8 it was heading for.
  EventManager::Call(E_AnnounceChangedSystemSoundVolume{0.3f, 1});
  ClientApp::kInstance()->ResumeGame();
  stage.Advance(2.6s);
  EXPECT_FALSE(Music().IfBGMPlaying("music_lobby"));
  EXPECT_FLOAT_EQ(VolumeOf("music_fight"), 0.3f);
}

TEST_F(Sound, StoppingAPieceByNamePassesOverAChannelThatOncePlayedIt) {
  LoadSave();
  Music().PlayBGM("music_lobby");
  Music().StopBGM();
  // The first channel is still fading, so the piece restarts on the other one. After 4 s the first
  // is silent but was the last to play that name, and the stop must reach the second.
  Music().PlayBGM("music_lobby");
  stage.Advance(4s);

  Music().StopBGM("music_lobby");
  stage.Advance(3s);
  EXPECT_FALSE(Music().IfBGMPlaying("music_lobby"));
}

TEST_F(Sound, AScenesMusicStartsOnceTheSaveHasLoadedAndStopsOnlyForALevel) {
  stage.Spawn("components: {BGMHelper: {kBGM: music_lobby}}");
  // Gives the helper time to try without a save. It starts the music on a later attempt, not at
  // the moment of loading.
  stage.Advance(0.5s);
  LoadSave();
  EXPECT_FALSE(Music().IfBGMPlaying("music_lobby"));

  stage.Advance(1s);
  // Index 2 leaves the music running, and 3 stops it.
  EventManager::Call(E_BeforeCallLoadGameLevel{2});
  stage.Advance(3s);
  EXPECT_EQ(Music().CurrentPlayingOrPrePlayingCounts(), 1);
  EventManager::Call(E_BeforeCallLoadGameLevel{3});
  stage.Advance(3s);
  EXPECT_EQ(Music().CurrentPlayingOrPrePlayingCounts(), 0);
}

}  // namespace
}  // namespace fathom
