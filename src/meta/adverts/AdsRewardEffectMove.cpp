/*
 * Flies an ingot to the lobby's gold icon, then hides it, plays a sound and refreshes the top bar.
 */
#include "meta/adverts/AdsRewardEffectMove.h"

#include "meta/lobby/GameEnterUIMgr.h"
#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(AdsRewardEffectMove);

void AdsRewardEffectMove::OnStartDo() { FinalPos = GameEnterUIMgr::Instance()->JinJingImageTra->Position(); }

void AdsRewardEffectMove::OnUpdateDo() {
  // Each stage must return false before the next starts; FlyTo returns true on arrival.
  if (!Open || Scatter() || Wait() || !FlyTo(FinalPos)) return;
  GetObject().SetActive(false);
  ArriveCallbackFun();
  Open = false;
}

void AdsRewardEffectMove::ArriveCallbackFun() {
  PlayLobbySound(SoundEffectDreb::D);
  GameEnterUIMgr::Instance()->RefreshTop();
}

}  // namespace fathom
