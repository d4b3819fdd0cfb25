#pragma once

#include "foundation/effects/EffectMove.h"

namespace fathom {

/// One of the ingots that fly from a claimed advert reward into the lobby's gold counter, which then catches up.
class AdsRewardEffectMove : public EffectMove {
 private:
  void OnStartDo() override;
  void OnUpdateDo() override;
  void ArriveCallbackFun() override;

  Vec3 FinalPos{0};
};

}  // namespace fathom
