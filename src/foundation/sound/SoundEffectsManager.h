#pragma once

#include "foundation/Singleton.h"
#include "foundation/pools/SimpleGameObjPoolDstDynamicalT.h"
#include "foundation/sound/ObjectPoolUnitReturnHelper_SoundEffect.h"
#include "foundation/sound/PlayingSound.h"
#include "platform/audio/ClipFolder.h"

namespace fathom {

class SoundEffectUnitSpeedAnnouncer;
struct E_AnnounceChangedSystemSoundVolume;
struct E_PlaySingleSoundEffect;

/// Plays short sounds by the name of their clip, on pooled hosts. They are flat: their place isn't heard. Nothing plays
/// before the save has loaded, a burst of one name plays once, and a level load silences everything but the
/// interface's one-shots.
class SoundEffectsManager : public SimpleGameObjPoolDstDynamicalT<ObjectPoolUnitReturnHelper_SoundEffect>,
                            public Singleton<SoundEffectsManager> {
 public:
  using Bridge = ObjectPoolUnitReturnHelper_SoundEffect;

  static constexpr std::string_view cstrMyUsingObjectTransSection = "SoundUsingSection";
  static constexpr std::string_view cstrMySrcHosterName = "SoundEffectHoster";

  static void Describe(Schema<SoundEffectsManager>& schema);

  // These do nothing for an empty name, or while there is no service.
  static void PlaySoundEffect_NamePos(std::string_view name, Vec3 position);
  /// A one-shot of the interface: it plays to its end through a level load, since the tap that it answers is often
  /// what asks for the load. The sounds of play end with their level, however they were started.
  static void PlayInterfaceSound(std::string_view name, Vec3 position = {});
  [[nodiscard]] static PlayingSound SPlaySoundEffect_NamePosLoop(std::string_view name, Vec3 position);
  static void SStopPlaySoundEffect(const PlayingSound& sound) { sound.Stop(); }

  /// A sound of play. A volume of 0 or less is the saved one. A negative life is the clip's length and a second, of
  /// game time.
  PlayingSound PlaySingleSoundEffect(std::string_view name, Vec3 position, bool loop = false, float volume = -1.0f,
                                     float life = -1.0f);
  void StopPlaySingleSoundEffect(const PlayingSound& sound) { sound.Stop(); }

  Ref<SoundClip> GetSrcAudioClip(std::string_view name) const;

  /// Whether that name may play now. A yes starts its interval.
  bool ChargePlayIntervalSatified(std::string_view name);

  /// The parent of the hosts that are playing.
  Ref<Object> MyUsingObjectTransSectionTrans();

  static Ref<SoundEffectUnitSpeedAnnouncer> HandleAddTimeScaleChangedAnnouncer(Ref<Bridge> bridge);
  static Ref<SoundEffectUnitSpeedAnnouncer> DoAddSoundEffectUnitSpeedAnnouncer(Ref<Bridge> bridge);
  static void DeleteExistTimeScaleChangedAnnouncer(Bridge& bridge);

 private:
  void OnCreated() override { PublishInstance(); }
  void OnStarted() override;
  void OnCloneSingleObj2Do(Object& clone) override;

  void MapClips();
  Ref<Object> MakeHostTemplate();

  /// The host that plays it, or none. It ends with its level.
  Ref<Bridge> Play(std::string_view name, Vec3 position, bool loop, float volume, float life);
  void PlayOneShotOfInterface(std::string_view name, Vec3 position, float volume, float life);
  void OnPlaySoundEffectByEvent(const E_PlaySingleSoundEffect& event);
  void OnVolumeChanged(const E_AnnounceChangedSystemSoundVolume& event);
  void OnBeforeCallLoadGameLevel();

  std::vector<Ref<SoundClip>> kSrcAudioClip;
  ClipFolder clipFolder_;  // its clips follow the listed ones
  bool bIfSpeedDownWhenBulletTime = false;
  float fSameSoundClipPlayInterval = 0.075f;  // seconds of real time

  Ref<Object> kMyUsingObjectTransSectionTrans;
  std::map<std::string, Ref<SoundClip>, std::less<>> kDicSrcAudioClip;
  std::map<std::string, double, std::less<>> kDicSoundPlayTimeStamp;
};

}  // namespace fathom
