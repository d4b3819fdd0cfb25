#pragma once

#include "foundation/effects/EffectMove.h"

namespace fathom {

class ParticleSystem;

/// A dropped dragon crystal on its way to the HUD's crystal counter. While it waits it keeps its place on the screen,
/// so that the camera can't leave it behind, and it draws a trail only on its last flight.
class LongJingEffectMove final : public EffectMove {
 public:
  static void Describe(Schema<LongJingEffectMove>& schema);

 private:
  Ref<Object> Icon() const override;
  void OnEnableDo() override;
  void OnUpdateDo() override;

  void HoldPlaceOnScreen();
  void SetTrail(float particlesPerUnit);

  Ref<ParticleSystem> Star;
  bool StopKey = false;  // it is waiting, at `recordPos` on the screen
  Vec3 recordPos{};
  Vec3 ForSmoothDamp{};
};

}  // namespace fathom
