#pragma once

#include "app/time/TimeScaleChangeAnnouncerBase.h"

namespace fathom {

class SoundSource;

/// Sets a pooled sound's pitch to the game's time scale.
class SoundEffectUnitSpeedAnnouncer : public TimeScaleChangeAnnouncerBase {
 private:
  void OnCreated() override;
  bool ApplySpeed(float speed) override;

  Ref<SoundSource> MyUsingAudioSrc;
};

}  // namespace fathom
