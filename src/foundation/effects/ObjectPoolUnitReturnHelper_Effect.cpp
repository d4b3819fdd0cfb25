/*
 * Collects a clone's particle systems once, when the pool creates it, and replays that list each
 * time the effect is enabled. Systems added later are not in the list.
 */
#include "foundation/effects/ObjectPoolUnitReturnHelper_Effect.h"

#include "platform/content/Schema.h"
#include "platform/render/ParticleSystem.h"

namespace fathom {

FATHOM_REGISTER(ObjectPoolUnitReturnHelper_Effect);

void ObjectPoolUnitReturnHelper_Effect::OnFirstCreateByPoolNeed2Do(ReturnPath returnPath, int templateSID) {
  ObjectPoolUnitReturnHelper::OnFirstCreateByPoolNeed2Do(std::move(returnPath), templateSID);
  MyAllParticleSystems = GetObject().FindAllBelow<ParticleSystem>();
}

void ObjectPoolUnitReturnHelper_Effect::SetAppointParticleNum(int count, int index) {
  // A count of 0 or less, or an effect without systems, leaves everything as it is.
  if (count > 0 && !MyAllParticleSystems.empty()) MyAllParticleSystems.at(index)->SetBurstCount(count);
}

void ObjectPoolUnitReturnHelper_Effect::OnEnabled() {
  ObjectPoolUnitReturnHelper::OnEnabled();
  for (const Ref<ParticleSystem>& system : MyAllParticleSystems) {
    if (system) system->Play();
  }
}

}  // namespace fathom
