/*
 * Passes a speed on to the SoundSource found at creation, as its pitch; without a source, or
 * before creation, ApplySpeed returns false.
 */
#include "app/time/SoundEffectUnitSpeedAnnouncer.h"

#include "platform/audio/SoundSource.h"
#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(SoundEffectUnitSpeedAnnouncer);

void SoundEffectUnitSpeedAnnouncer::OnCreated() {
  TimeScaleChangeAnnouncerBase::OnCreated();
  MyUsingAudioSrc = GetObject().Find<SoundSource>();
}

bool SoundEffectUnitSpeedAnnouncer::ApplySpeed(float speed) {
  if (!TimeScaleChangeAnnouncerBase::ApplySpeed(speed) || !MyUsingAudioSrc) return false;
  // The sign is dropped, so a speed of -0.5 gives a pitch of 0.5.
  MyUsingAudioSrc->SetPitch(std::abs(speed));
  return true;
}

}  // namespace fathom
