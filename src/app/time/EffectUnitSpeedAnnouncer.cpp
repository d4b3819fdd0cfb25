/*
 * Scales the simulation speed of the particle systems found at creation whenever the base class
 * accepts a new speed.
 */
#include "app/time/EffectUnitSpeedAnnouncer.h"

#include "platform/content/Schema.h"
#include "platform/render/ParticleSystem.h"

namespace fathom {

FATHOM_REGISTER(EffectUnitSpeedAnnouncer);

void EffectUnitSpeedAnnouncer::OnCreated() {
  TimeScaleChangeAnnouncerBase::OnCreated();
  OnInitMySrcSpeed();
}

void EffectUnitSpeedAnnouncer::OnInitMySrcSpeed() {
  MyAllParticleSystem = GetObject().FindAllBelow<ParticleSystem>();
  for (const Ref<ParticleSystem>& system : MyAllParticleSystem) MySrcSpeed.push_back(system->SimulationSpeed());
}

bool EffectUnitSpeedAnnouncer::ApplySpeed(float speed) {
  if (!TimeScaleChangeAnnouncerBase::ApplySpeed(speed) || MyAllParticleSystem.empty()) return false;
  for (size_t i = 0; i < MyAllParticleSystem.size(); ++i) {
    // Multiplying the stored speed keeps changes from compounding: a source of 2 gives 1 at 0.5,
    // then 2 at -1.
    if (MyAllParticleSystem[i]) MyAllParticleSystem[i]->SetSimulationSpeed(std::abs(speed) * MySrcSpeed[i]);
  }
  return true;
}

}  // namespace fathom
