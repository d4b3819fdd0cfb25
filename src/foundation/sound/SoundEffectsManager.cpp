/*
 * Plays sounds on pooled hosts, all cloned from one template that is built in code. Static calls,
 * direct calls and bus events meet in Play, which holds back quick repeats of a name, finds the
 * clip, pops a host, sets it up and starts it. The timed pool then counts down the host's life,
 * unless a handle stops it earlier. Startup has to map the clips and add the template before the
 * base class sets up the pool.
 */
#include "foundation/sound/SoundEffectsManager.h"

#include "app/events/AppEvents.h"
#include "app/events/SoundEvents.h"
#include "app/save/SaveLoadData.h"
#include "app/time/SoundEffectUnitSpeedAnnouncer.h"
#include "foundation/ContentNames.h"
#include "platform/audio/SoundSource.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

constexpr float kLifeAfterClip = 1.0f;  // seconds

}  // namespace

FATHOM_REGISTER(SoundEffectsManager);

void SoundEffectsManager::Describe(Schema<SoundEffectsManager>& schema) {
  schema.Base<TimedPool>();
  schema.Field("kSrcAudioClip", &SoundEffectsManager::kSrcAudioClip).Defines(kSound);
  schema.Field("clipFolder", &SoundEffectsManager::clipFolder_).Holds(kSound, ".wav");
  schema.Field("bIfSpeedDownWhenBulletTime", &SoundEffectsManager::bIfSpeedDownWhenBulletTime);
  schema.Field("fSameSoundClipPlayInterval", &SoundEffectsManager::fSameSoundClipPlayInterval);
  // Left out, it gives no clip, and every sound that content names would pass unchecked, then play nothing.
  if (schema.Complete()) {
    const SoundEffectsManager& self = schema.Self();
    schema.Needs(!self.kSrcAudioClip.empty() || !self.clipFolder_.clips.empty(),
                 "a clip, listed in kSrcAudioClip or in its clipFolder");
  }
}

void SoundEffectsManager::PlaySoundEffect_NamePos(std::string_view name, Vec3 position) {
  if (!name.empty() && kInstance()) kInstance()->PlaySingleSoundEffect(name, position);
}

void SoundEffectsManager::PlayInterfaceSound(std::string_view name, Vec3 position) {
  if (!name.empty() && kInstance()) kInstance()->PlayOneShotOfInterface(name, position, -1.0f, -1.0f);
}

PlayingSound SoundEffectsManager::SPlaySoundEffect_NamePosLoop(std::string_view name, Vec3 position) {
  return !name.empty() && kInstance() ? kInstance()->PlaySingleSoundEffect(name, position, true) : PlayingSound();
}

PlayingSound SoundEffectsManager::PlaySingleSoundEffect(std::string_view name, Vec3 position, bool loop, float volume,
                                                        float life) {
  const Ref<Bridge> host = Play(name, position, loop, volume, life);
  return host ? PlayingSound(*host) : PlayingSound();
}

void SoundEffectsManager::PlayOneShotOfInterface(std::string_view name, Vec3 position, float volume, float life) {
  if (const Ref<Bridge> host = Play(name, position, false, volume, life)) host->SetOutlivesLevelLoad(true);
}

Ref<SoundEffectsManager::Bridge> SoundEffectsManager::Play(std::string_view name, Vec3 position, bool loop,
                                                           float volume, float life) {
  const Ref<SaveLoadData> save = SaveLoadData::kInstance();
  if (!save || !save->LoadFinished) return nullptr;
  // An empty name is only logged here; the interval check on the next line is what refuses it.
  if (name.empty()) Log::Error("音效名字为空~！");
  // This check also stamps the name, so a request that finds no clip or host still counts towards
  // the interval. Loops and one-shots of a name share one stamp.
  if (!ChargePlayIntervalSatified(name)) return nullptr;

  const Ref<SoundClip> clip = GetSrcAudioClip(name);
  if (!clip) {
    Log::Error("没有在池内找到~！");
    return nullptr;
  }
  const Ref<Bridge> host = PopBridge(cstrMySrcHosterName);
  if (!host) {
    // A pop that gives nothing while the app is quitting is passed over without an error.
    if (!QuitAlready()) Log::Error("PlaySingleSoundEffect error 1");
    return nullptr;
  }

  OnSuccessfullyTriggered(host);
  // A volume of 0 or -1 selects the saved one, while 0.4 is used as it is.
  host->SetMyParemeters(clip, volume > 0 ? volume : save->MyGameSaveData->fSoundEffectVolume, 1.0f, loop);
  // Hosts are reused, so a mark left by an earlier interface sound must be cleared.
  // PlayOneShotOfInterface sets it again once Play has returned.
  host->SetOutlivesLevelLoad(false);
  host->GetObject().SetParent(MyUsingObjectTransSectionTrans());
  host->GetObject().SetPosition(position);
  // With a life of -1, a clip of 2.5 s gets 3.5 s. A life of 0 or more is passed on unchanged.
  host->ActivateSelf(life < 0 ? clip->Length() + kLifeAfterClip : life);
  if (bIfSpeedDownWhenBulletTime) {
    HandleAddTimeScaleChangedAnnouncer(host);
  } else {
    // The host may still carry a follower from a use when the setting was on.
    DeleteExistTimeScaleChangedAnnouncer(*host);
  }
  return host;
}

Ref<SoundClip> SoundEffectsManager::GetSrcAudioClip(std::string_view name) const {
  const auto found = kDicSrcAudioClip.find(name);
  return found == kDicSrcAudioClip.end() ? nullptr : found->second;
}

// Tests and stamps in one call, on real time, so slow motion doesn't stretch the interval. With an
// interval of 0.1 and a play at 10.00, a request at 10.05 is refused and one at 10.12 passes. A
// refusal leaves the stamp alone, so steady requests still get through now and then.
bool SoundEffectsManager::ChargePlayIntervalSatified(std::string_view name) {
  if (name.empty()) return false;
  const double now = Time::Real();
  const auto stamp = kDicSoundPlayTimeStamp.find(name);
  if (stamp == kDicSoundPlayTimeStamp.end()) return kDicSoundPlayTimeStamp.emplace(name, now).second;
  if (now - stamp->second < fSameSoundClipPlayInterval) return false;
  stamp->second = now;
  return true;
}

Ref<Object> SoundEffectsManager::MyUsingObjectTransSectionTrans() {
  // Made at first need, which comes during startup, when MakeHostTemplate asks for it as a parent.
  if (!kMyUsingObjectTransSectionTrans) {
    kMyUsingObjectTransSectionTrans = Object::Create(std::string(cstrMyUsingObjectTransSection), &GetObject());
  }
  return kMyUsingObjectTransSectionTrans;
}

Ref<SoundEffectUnitSpeedAnnouncer> SoundEffectsManager::HandleAddTimeScaleChangedAnnouncer(Ref<Bridge> bridge) {
  const Ref<SoundEffectUnitSpeedAnnouncer> follower = DoAddSoundEffectUnitSpeedAnnouncer(bridge);
  StartFollowing(follower);
  return follower;
}

Ref<SoundEffectUnitSpeedAnnouncer> SoundEffectsManager::DoAddSoundEffectUnitSpeedAnnouncer(Ref<Bridge> bridge) {
  return FollowerOf<SoundEffectUnitSpeedAnnouncer>(bridge);
}

void SoundEffectsManager::DeleteExistTimeScaleChangedAnnouncer(Bridge& bridge) {
  // The bridge's field is emptied along with the removal, so FollowerOf finds none there and adds
  // a new one if the setting is turned on later.
  const auto companion = std::exchange(bridge.AdditionalParemeterForBortherComponentTimeScaleChangedAnnouncer, nullptr);
  if (companion) companion->DestroyComponent();
}

void SoundEffectsManager::OnStarted() {
  // Replaces whatever name was authored, and must be set before TimedPool::OnStarted reads it.
  ObjPoolName = "SoundEffectsObjectPool";
  MapClips();
  AddAuthoredTemplate(MakeHostTemplate());
  AddRegeistID(&SoundEffectsManager::OnPlaySoundEffectByEvent);
  AddRegeistID(&SoundEffectsManager::OnVolumeChanged);
  // The handler takes no event, so the type has to be spelled out; the other two show it in their
  // parameter.
  AddRegeistID<E_BeforeCallLoadGameLevel>(&SoundEffectsManager::OnBeforeCallLoadGameLevel);
  TimedPool::OnStarted();
}

void SoundEffectsManager::OnCloneSingleObj2Do(Object& clone) {
  // The follower is added while the clone is still waiting, so Play finds it there and only has to
  // start it.
  if (bIfSpeedDownWhenBulletTime) DoAddSoundEffectUnitSpeedAnnouncer(clone.Find<Bridge>());
}

void SoundEffectsManager::MapClips() {
  // Folder clips go behind the listed ones. Since emplace keeps the first of a name, a listed clip
  // wins over a folder clip of the same name.
  kSrcAudioClip.insert(kSrcAudioClip.end(), clipFolder_.clips.begin(), clipFolder_.clips.end());
  for (const Ref<SoundClip>& clip : kSrcAudioClip) {
    if (clip && !kDicSrcAudioClip.emplace(clip->Name(), clip).second) Log::Warning("Audio clip 重复:{}", clip->Name());
  }
}

Ref<Object> SoundEffectsManager::MakeHostTemplate() {
  // The name matters: it is the key by which Play pops the clones.
  const Ref<Object> host = Object::Create(std::string(cstrMySrcHosterName), MyUsingObjectTransSectionTrans());
  host->SetActive(false);
  host->Add<SoundSource>();
  host->Add<Bridge>();
  return host;
}

void SoundEffectsManager::OnPlaySoundEffectByEvent(const E_PlaySingleSoundEffect& event) {
  if (event.bOfInterface) {
    PlayOneShotOfInterface(event.kName, event.kWorldDstPostion, event.fPointedVolume, event.fLength2Delete);
  } else {
    // The handle is dropped here, so nothing could stop a loop; loop is passed as false.
    PlaySingleSoundEffect(event.kName, event.kWorldDstPostion, false, event.fPointedVolume, event.fLength2Delete);
  }
}

void SoundEffectsManager::OnVolumeChanged(const E_AnnounceChangedSystemSoundVolume& event) {
  // Only hosts in use are reached. Waiting ones get their volume in Play.
  for (const Ref<ObjectPoolUnitReturnHelper>& helper : MyUsingEffects) {
    const Ref<Bridge> host = helper.As<Bridge>();
    if (host && host->MyUsingAudioSrc()) host->MyUsingAudioSrc()->SetVolume(event.fDstSoundVolume);
  }
}

void SoundEffectsManager::OnBeforeCallLoadGameLevel() {
  // A kept host goes back on the in-use list, so its life still runs out as usual. A helper of
  // another kind fails the cast and is returned.
  ReturnAllInUse("sound UNIT 不应该存在空的~", [](const ObjectPoolUnitReturnHelper& helper) {
    const auto* host = dynamic_cast<const Bridge*>(&helper);
    return host && host->OutlivesLevelLoad();
  });
}

}  // namespace fathom
