#include "foundation/sound/SoundEffectsManager.h"

#include "app/events/AppEvents.h"
#include "app/events/SoundEvents.h"
#include "app/save/SaveLoadData.h"
#include "app/time/SoundEffectUnitSpeedAnnouncer.h"
#include "foundation/ContentNames.h"
#include "platform/audio/SoundSource.h"
#include "platform/content/Content.h"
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
}

void SoundEffectsManager::PlaySoundEffect_NamePos(std::string_view name, Vec3 position) {
  if (!name.empty() && kInstance()) kInstance()->PlaySingleSoundEffect(name, position);
}

void SoundEffectsManager::PlayInterfaceSound(std::string_view name, Vec3 position) {
  if (!name.empty() && kInstance()) kInstance()->PlaySingleSoundEffect(name, position, false, -1.0f, -1.0f, true);
}

PlayingSound SoundEffectsManager::SPlaySoundEffect_NamePosLoop(std::string_view name, Vec3 position) {
  return !name.empty() && kInstance() ? kInstance()->PlaySingleSoundEffect(name, position, true) : PlayingSound();
}

PlayingSound SoundEffectsManager::PlaySingleSoundEffect(std::string_view name, Vec3 position, bool loop, float volume,
                                                        float life, bool ofInterface) {
  const Ref<SaveLoadData> save = SaveLoadData::kInstance();
  if (!save || !save->LoadFinished) return {};
  if (name.empty()) Log::Error("音效名字为空~！");
  if (!ChargePlayIntervalSatified(name)) return {};

  const Ref<SoundClip> clip = GetSrcAudioClip(name);
  if (!clip) {
    Log::Error("没有在池内找到~！");
    return {};
  }
  const Ref<Bridge> host = PopBridge(cstrMySrcHosterName);
  if (!host) {
    if (!QuitAlready()) Log::Error("PlaySingleSoundEffect error 1");
    return {};
  }

  OnSuccessfullyTriggered(host);
  host->SetMyParemeters(clip, volume > 0 ? volume : save->MyGameSaveData->fSoundEffectVolume, 1.0f, loop);
  host->SetOutlivesLevelLoad(!loop && ofInterface);
  host->GetObject().SetParent(MyUsingObjectTransSectionTrans());
  host->GetObject().SetPosition(position);
  host->ActivateSelf(life < 0 ? clip->Length() + kLifeAfterClip : life);
  if (bIfSpeedDownWhenBulletTime) {
    HandleAddTimeScaleChangedAnnouncer(host);
  } else {
    DeleteExistTimeScaleChangedAnnouncer(*host);
  }
  return PlayingSound(*host);
}

Ref<SoundClip> SoundEffectsManager::GetSrcAudioClip(std::string_view name) const {
  const auto found = kDicSrcAudioClip.find(name);
  return found == kDicSrcAudioClip.end() ? nullptr : found->second;
}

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
  const auto companion = std::exchange(bridge.AdditionalParemeterForBortherComponentTimeScaleChangedAnnouncer, nullptr);
  if (companion) companion->DestroyComponent();
}

void SoundEffectsManager::OnStarted() {
  ObjPoolName = "SoundEffectsObjectPool";
  MapClips();
  AddAuthoredTemplate(MakeHostTemplate());
  AddRegeistID(&SoundEffectsManager::OnPlaySoundEffectByEvent);
  AddRegeistID(&SoundEffectsManager::OnVolumeChanged);
  AddRegeistID<E_BeforeCallLoadGameLevel>(&SoundEffectsManager::OnBeforeCallLoadGameLevel);
  TimedPool::OnStarted();
}

void SoundEffectsManager::OnCloneSingleObj2Do(Object& clone) {
  if (bIfSpeedDownWhenBulletTime) DoAddSoundEffectUnitSpeedAnnouncer(clone.Find<Bridge>());
}

void SoundEffectsManager::MapClips() {
  if (!clipFolder_.empty()) {
    // A clip that can't be read is said once and left out, so that the others still play.
    for (const std::string& path : Content::List(clipFolder_, ".wav")) {
      try {
        kSrcAudioClip.push_back(LoadAsset<SoundClip>(path));
      } catch (const ContentError& error) {
        Log::Error("{}", error.what());
      }
    }
  }
  for (const Ref<SoundClip>& clip : kSrcAudioClip) {
    if (clip && !kDicSrcAudioClip.emplace(clip->Name(), clip).second) Log::Warning("Audio clip 重复:{}", clip->Name());
  }
}

Ref<Object> SoundEffectsManager::MakeHostTemplate() {
  const Ref<Object> host = Object::Create(std::string(cstrMySrcHosterName), MyUsingObjectTransSectionTrans());
  host->SetActive(false);
  host->Add<SoundSource>();
  host->Add<Bridge>();
  return host;
}

void SoundEffectsManager::OnPlaySoundEffectByEvent(const E_PlaySingleSoundEffect& event) {
  PlaySingleSoundEffect(event.kName, event.kWorldDstPostion, false, event.fPointedVolume, event.fLength2Delete,
                        event.bOfInterface);
}

void SoundEffectsManager::OnVolumeChanged(const E_AnnounceChangedSystemSoundVolume& event) {
  for (const Ref<ObjectPoolUnitReturnHelper>& helper : MyUsingEffects) {
    const Ref<Bridge> host = helper.As<Bridge>();
    if (host && host->MyUsingAudioSrc()) host->MyUsingAudioSrc()->SetVolume(event.fDstSoundVolume);
  }
}

void SoundEffectsManager::OnBeforeCallLoadGameLevel() {
  ReturnAllInUse("sound UNIT 不应该存在空的~", [](const ObjectPoolUnitReturnHelper& helper) {
    const auto* host = dynamic_cast<const Bridge*>(&helper);
    return host && host->OutlivesLevelLoad();
  });
}

}  // namespace fathom
