/*
 * Scales the volume of a placed source by the sound setting, at creation if there is a live save
 * and again at each change of the setting.
 */
#include "foundation/switches/DistancedGBSwitchUnit_3DAudioSource.h"

#include "app/events/SoundEvents.h"
#include "app/save/SaveLoadData.h"
#include "platform/audio/SoundSource.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"

namespace fathom {

FATHOM_REGISTER(DistancedGBSwitchUnit_3DAudioSource);

void DistancedGBSwitchUnit_3DAudioSource::RefreshCurrentVolume(float soundVolume) {
  const auto refuse = [this](int reason) {
    Log::Error("{} Error DistancedGBSwitchUnit_3DAudioSource {}", GetObject().Name(), reason);
  };
  if (!MyAudioSource) return refuse(1);
  if (!SaveLoadData::kInstance()) return refuse(2);
  if (!SaveLoadData::kInstance()->LoadFinished) return refuse(3);
  // An authored volume of 0.8 gives 0.8 at a setting of 0.5, and 1.6, clamped to 1, at a setting
  // of 1.
  MyAudioSource->SetVolume(Clamp01(2 * soundVolume * fSrcSetVolume));
}

void DistancedGBSwitchUnit_3DAudioSource::OnInitWhenCreated() {
  IfOnDisable2ClearAllEvents = false;
  MyAudioSource = GetObject().FindBelow<SoundSource>();
  // Read before the first refresh, which overwrites the source's volume.
  if (MyAudioSource) fSrcSetVolume = MyAudioSource->Volume();
  if (const auto save = SaveLoadData::LiveSave()) RefreshCurrentVolume(save->fSoundEffectVolume);
  AddRegeistID(
      [this](const E_AnnounceChangedSystemSoundVolume& event) { RefreshCurrentVolume(event.fDstSoundVolume); });
}

}  // namespace fathom
