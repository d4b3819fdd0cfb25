#pragma once

#include "foundation/switches/DistancedGBSwitchUnitBase.h"

namespace fathom {

class SoundSource;

/// A sound placed in the level, such as a spring's bubbling. It follows the sound setting even while it is hidden.
class DistancedGBSwitchUnit_3DAudioSource : public DistancedGBSwitchUnitBase {
 public:
  /// At the usual setting of 0.5 the source has its authored volume.
  void RefreshCurrentVolume(float soundVolume);

 private:
  void OnInitWhenCreated() override;

  Ref<SoundSource> MyAudioSource;
  float fSrcSetVolume = 1.0f;
};

}  // namespace fathom
