#pragma once

#include "foundation/pools/ObjectPoolUnitReturnHelper.h"

namespace fathom {

class ParticleSystem;

/// The bridge of a pooled particle effect. It plays the effect's systems whenever the effect is shown.
class ObjectPoolUnitReturnHelper_Effect : public ObjectPoolUnitReturnHelper {
 public:
  void OnFirstCreateByPoolNeed2Do(ReturnPath returnPath, int templateSID) override;

  /// Gives one of the systems, counted in hierarchy order, that many bursts.
  void SetAppointParticleNum(int count, int index);

 private:
  void OnEnabled() override;

  std::vector<Ref<ParticleSystem>> MyAllParticleSystems;
};

}  // namespace fathom
