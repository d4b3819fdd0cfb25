/*
 * Plays named clips on a set of channels that is built once, at creation. A request looks its name
 * up in the clip map, takes the first free channel and hands it the clip with the saved volume and
 * the present time scale. Start, stop and speed events go through the same public methods as
 * direct calls. Each frame then moves every channel on by a scaled step, which is also when the
 * busy count is renewed.
 */
#include "foundation/sound/MusicBGMPlayer.h"

#include <algorithm>
#include <limits>

#include "app/ClientApp.h"
#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/SoundEvents.h"
#include "app/save/SaveLoadData.h"
#include "foundation/ContentNames.h"
#include "platform/audio/SoundSource.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

// The pointer leads into the vector itself, so it holds only as long as no channel is added.
// OnInitAudioComponents is the one place that adds them.
cMusicPlayingUnit* FirstOf(std::vector<cMusicPlayingUnit>& channels, auto matches) {
  const auto found = std::ranges::find_if(channels, matches);
  return found == channels.end() ? nullptr : &*found;
}

}  // namespace

FATHOM_REGISTER(MusicBGMPlayer);

void MusicBGMPlayer::Describe(Schema<MusicBGMPlayer>& schema) {
  // Left out, it gives no piece, and every piece that content names would pass unchecked, then never play.
  schema.Field("kSrcMusicClip", &MusicBGMPlayer::kSrcMusicClip).Defines(kMusic).NotEmpty();
  // Zero and negative counts may pass here, because OnInitAudioComponents turns them into the
  // usual count.
  schema.Field("iMusicAudioComponentsNum", &MusicBGMPlayer::iMusicAudioComponentsNum)
      .Range(std::numeric_limits<int>::lowest(), 64);
  schema.Field("cStrDefaultLobbyBGMName", &MusicBGMPlayer::cStrDefaultLobbyBGMName).Names(kMusic);
  schema.Field("cStrDefaultLevelFightingBGMName", &MusicBGMPlayer::cStrDefaultLevelFightingBGMName).Names(kMusic);
  schema.Field("cStrDefaultFeverTimeBGMName", &MusicBGMPlayer::cStrDefaultFeverTimeBGMName).Names(kMusic);
}

bool MusicBGMPlayer::PlayBGM(std::string_view name, bool fadeIn, float delay, float fadeLength) {
  const Ref<ClientApp> app = ClientApp::kInstance();
  const Ref<SaveLoadData> save = SaveLoadData::kInstance();
  // The volume used below comes from the save, so nothing can start before that has loaded. An
  // empty name is refused here too, without a log entry.
  if (!app || !save || !save->LoadFinished || name.empty()) return false;

  const Ref<SoundClip> clip = GetSrcAudioClip(name);
  if (!clip) {
    Log::Error("PlayBGM Play 失败~ 没有CLIP~:{}", name);
    return false;
  }
  cMusicPlayingUnit* channel = GetAFreeMusicPlayUnit();
  if (!channel) {
    Log::Error("PlayBGM Play 失败~ 没有可用单元~");
    return false;
  }
  channel->PlayMusic(clip, save->MyGameSaveData->fMusicEffectVolume, app->CurrentTimeScall(), fadeIn, fadeLength,
                     delay);
  Log::Info("开始播放{}", name);
  return true;
}

void MusicBGMPlayer::StopBGM(std::string_view name) {
  if (name.empty()) {
    for (cMusicPlayingUnit& channel : MyMusicForPlayingUnits) channel.StopMusic();
    return;
  }
  // An idle channel still holds the clip that it played last.
  const auto playsIt = [name](const auto& channel) { return channel.SelfUsing() && channel.MyClipName() == name; };
  if (cMusicPlayingUnit* channel = FirstOf(MyMusicForPlayingUnits, playsIt)) channel->StopMusic();
}

void MusicBGMPlayer::ChangeMusicSpeed(float speed, bool onlyPlaying) {
  for (cMusicPlayingUnit& channel : MyMusicForPlayingUnits) {
    if (!onlyPlaying || channel.IsPlaying()) channel.ChangeSpeed(speed);
  }
}

cMusicPlayingUnit* MusicBGMPlayer::GetPlayingMusicUnit(std::string_view name) {
  return FirstOf(MyMusicForPlayingUnits,
                 [name](const auto& channel) { return channel.IsPlaying() && channel.MyClipName() == name; });
}

cMusicPlayingUnit* MusicBGMPlayer::GetAFreeMusicPlayUnit() {
  // The algorithm calls its predicate through std::invoke, so a pointer to a member function will
  // do.
  return FirstOf(MyMusicForPlayingUnits, &cMusicPlayingUnit::CouldUseAsNew);
}

Ref<SoundClip> MusicBGMPlayer::GetSrcAudioClip(std::string_view name) const {
  // The map's std::less<> allows a search by string_view, without building a string first.
  const auto found = kDicSrcMusicClip.find(name);
  return found == kDicSrcMusicClip.end() ? nullptr : found->second;
}

void MusicBGMPlayer::OnCreated() {
  PublishInstance();
  // Local ticks less the offset are UTC ticks, of which the last four digits go into the node's
  // name: 638001234567 gives MusicSection_4567. Leading zeros are lost, so 120042 gives 42.
  const int64_t stamp = (Time::LocalTicks() - Time::UtcOffsetTicks()) % 10000;
  kMyUsingObjectTransSectionTrans =
      Object::Create(fmt::format("{}_{}", cstrMyUsingObjectTransSection, stamp), &GetObject());
  OnInitDicSrcMusicClip();
  // Needs the node made above, since the channels' sources are added to it.
  OnInitAudioComponents();

  // The handlers are registered last, so that an event finds the clip map and the channels already
  // filled.
  AddRegeistID(&MusicBGMPlayer::OnEventStartPlayMusic);
  AddRegeistID(&MusicBGMPlayer::OnEventStopPlayMusic);
  AddRegeistID(&MusicBGMPlayer::OnBeforeLoadGameLevel);
  AddRegeistID(&MusicBGMPlayer::OnChangeMusicSpeed);
  AddRegeistID(&MusicBGMPlayer::OnVolumeChanged);
}

void MusicBGMPlayer::OnFrameUpdate() {
  const float step = Time::Delta() * ClientApp::CurrentGameTimeScale();
  busyChannels_ = 0;
  for (cMusicPlayingUnit& channel : MyMusicForPlayingUnits) {
    channel.OnUpdateThisUnit(step);
    // Counted after the channel's own update, so one that falls idle in this step is left out.
    if (channel.PlayingOrPrePlaying()) ++busyChannels_;
  }
}

void MusicBGMPlayer::OnInitDicSrcMusicClip() {
  for (const Ref<SoundClip>& clip : kSrcMusicClip) {
    if (!clip) {
      Log::Error("OnInitDicSrcMusicClip $%^&");
    } else if (!kDicSrcMusicClip.emplace(clip->Name(), clip).second) {
      // emplace keeps the first clip of a name. A later one with that name is logged and can't be
      // reached by it.
      Log::Error("OnInitDicSrcMusicClip 重复:{}", clip->Name());
    }
  }
}

void MusicBGMPlayer::OnInitAudioComponents() {
  // A count of 0 or -3 becomes 5, while 8 is kept and only gives the warning.
  if (iMusicAudioComponentsNum <= 0) iMusicAudioComponentsNum = kUsualChannelCount;
  if (iMusicAudioComponentsNum > kUsualChannelCount) Log::Warning("OnInitAudioComponents 数量好多~~￥%……&");
  for (int i = 0; i < iMusicAudioComponentsNum; ++i) {
    MyMusicForPlayingUnits.emplace_back(*kMyUsingObjectTransSectionTrans->Add<SoundSource>());
  }
}

void MusicBGMPlayer::OnEventStartPlayMusic(const E_StartMusicPlay& event) {
  // Has to come before PlayBGM, or the stop would take the new piece with it.
  if (event.bStopAllFirst) StopBGM();
  // PlayBGM turns an empty name down silently, so the log entry is made here.
  if (event.kBGM.empty()) Log::Error("OnEventStartPlayMusic 错误 空BGM");
  PlayBGM(event.kBGM, true, event.fDelay);
}

void MusicBGMPlayer::OnEventStopPlayMusic(const E_StopMusicPlay& event) { StopBGM(event.kBGM); }

void MusicBGMPlayer::OnBeforeLoadGameLevel(const E_BeforeCallLoadGameLevel& event) {
  if (!GameSceneManager::IfIndexLobby(event.iTargetSceneIndex)) StopBGM();
}

void MusicBGMPlayer::OnChangeMusicSpeed(const E_ChangeMusicSpeed& event) {
  // A negative speed is raised to 0, so -0.5 reaches the channels as 0.
  ChangeMusicSpeed(std::max(event.fNewSpeed, 0.0f), event.bOnlyChangePlaying);
}

void MusicBGMPlayer::OnVolumeChanged(const E_AnnounceChangedSystemSoundVolume& event) {
  for (cMusicPlayingUnit& channel : MyMusicForPlayingUnits) {
    // When AddjustFadingVolume answers true, the source isn't set directly. Idle channels are
    // passed over, since PlayBGM gives them the saved volume when they next start.
    if (!channel.SelfUsing() || channel.AddjustFadingVolume(event.fDstMusicVolume)) continue;
    channel.MyAudioSource()->SetVolume(event.fDstMusicVolume);
  }
}

}  // namespace fathom
