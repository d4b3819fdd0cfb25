/*
 * Flies an effect to where the lobby's HunLiImageTra stood at the start, then refreshes the top
 * bar.
 */
#include "meta/soul/screens/SoulEffectMove.h"

#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(SoulEffectMove);

void SoulEffectMove::OnStartDo() {
  if (const auto lobby = GameEnterUIMgr::Instance()) FinalPos = lobby->HunLiImageTra->Position();
}

void SoulEffectMove::OnUpdateDo() {
  // The order counts: Wait isn't called while Scatter returns true, and the flight begins only
  // when both return false.
  if (!Open || Scatter() || Wait()) return;
  if (FlyTo(FinalPos)) Arrive();
}

void SoulEffectMove::ArriveCallbackFun() {
  if (const auto lobby = GameEnterUIMgr::Instance()) lobby->RefreshTop();
}

}  // namespace fathom
