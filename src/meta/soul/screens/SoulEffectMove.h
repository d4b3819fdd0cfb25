#pragma once

#include "foundation/effects/EffectMove.h"

namespace fathom {

/// A wisp of soul on its way across the lobby to the soul-power icon. The top bar is refreshed when it arrives.
class SoulEffectMove final : public EffectMove {
 private:
  void OnStartDo() override;
  void OnUpdateDo() override;
  void ArriveCallbackFun() override;

  Vec3 FinalPos{};
};

}  // namespace fathom
