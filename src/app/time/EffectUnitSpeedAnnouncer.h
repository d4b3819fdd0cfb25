#pragma once

#include <vector>

#include "app/time/TimeScaleChangeAnnouncerBase.h"

namespace fathom {

class ParticleSystem;

/// Plays a pooled effect's particles at the game's time scale. It is created with the clone's first activation, too
/// late for that hand-out, so a clone's first use is always at the authored speeds.
class EffectUnitSpeedAnnouncer : public TimeScaleChangeAnnouncerBase {
 private:
  void OnCreated() override;
  bool ApplySpeed(float speed) override;

  void OnInitMySrcSpeed();

  std::vector<Ref<ParticleSystem>> MyAllParticleSystem;
  std::vector<float> MySrcSpeed;  // their authored speeds
};

}  // namespace fathom
