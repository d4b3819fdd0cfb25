// The HP bar, the hurt flash and the SP rings.

#include <algorithm>

#include "foundation/utilities/UT_Helper.Delays.h"
#include "movement/input/SPLogicBase.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "roles/stats/ValueLogicSystem.h"
#include "ui/hud/ScreenPoint.h"
#include "ui/hud/UIHUD.h"

namespace fathom {
namespace {

constexpr float kFullRingGrace = 0.1f;  // seconds in which a rush that has only just begun may still find SP full

}  // namespace

void UIHUD::ResetHPBar() {
  Death = false;
  lastHpBarAvailableLength = levelUpHpBarAvailableLength;
  // A growth still running would go on writing the width that is set below.
  hpGrowth_.Kill();
  HPChangeEffect->Stop();

  // With perHPValueLength at 250 by 100, a maximum 200 HP above the base adds 200 * 250 / 100 =
  // 500 pixels. The result never exceeds the width of HPControl.
  const float aboveBase = static_cast<float>(MainRoleFish()->MyMaxHP()) - ValueLogicSystem::KInstance()->BHP();
  HPBG->SetWidth(std::min(HPInitWidth + aboveBase * perHPValueLength.x / perHPValueLength.y, HPControl->Width()));
  HPBar->SetFill(1);
}

// Death latches: the bar stays empty until ResetHPBar or a revival clears the flag.
void UIHUD::RefreshHP() {
  if (Death) return;
  Death = MainRoleFish()->Death();
  HPBar->SetFill(Death ? 0 : MainRoleFish()->CurrentHPPer());
}

// Takes a fixed share of what is left, so the steps shrink and their sum stays below the budget.
// From 200 with a share of 0.1 the first step is 20 and leaves 180, the next is 18 and leaves 162.
// While the window is closed nothing is spent.
void UIHUD::LengthenHPBar() {
  if (!SelfActived()) return;
  const float growth = lastHpBarAvailableLength * HPBarChangeProportion;
  lastHpBarAvailableLength -= growth;

  hpGrowth_.Kill();
  hpGrowth_ = Tween::Property(*HPBG, &Rect::Width, &Rect::SetWidth, HPBG->Width() + growth, HPBarChangeTimeLen);
  hpGrowth_.OnComplete(this, [this] { HPChangeEffect->Stop(); });
  HPChangeEffect->Play();
}

void UIHUD::FlashHurt() {
  // A hit during a flash restarts it, so the effect lasts its full delay from the latest hit.
  EndHurtFlash();
  BeAttackedScreenEffect->GetObject().SetActive(true);
  BeAttackedScreenEffect->Play();
  BeAttackedScreenEffectSequence = UT_Helper::SequenceSingleOP(
      this, [this] { EndHurtFlash(); }, BeAttackedScreenEffectDelay);
}

void UIHUD::EndHurtFlash() {
  BeAttackedScreenEffectSequence.Kill();
  BeAttackedScreenEffect->Stop();
  BeAttackedScreenEffect->GetObject().SetActive(false);
}

bool UIHUD::SpUsing() const { return MainRoleFish()->MySPLogicBase->SPUsing(); }
bool UIHUD::UnlimitedSPState() const { return MainRoleFish()->MySPLogicBase->UnlimitedSPState(); }
float UIHUD::RankSPVlue() const { return MainRoleFish()->MySPLogicBase->bSPValueForOneRank; }
// 150 SP at 100 per ring gives 1.5. The SP per ring must not be zero.
float UIHUD::CurrentSPPer() const { return MainRoleFish()->MyCurrentSP() / RankSPVlue(); }

void UIHUD::ResetSPRing() {
  // The ring count comes first, because HideFullSPRing fills the rings up to it.
  SetExtraSPBarlength(MainRoleFish()->MyMaxSP());
  HideFullSPRing();
}

void UIHUD::SetExtraSPBarlength(float maxSP) {
  if (!MainRoleFish()) return;
  // A maximum of 300 SP at 100 per ring gives 2 extra rings, so RingCount is 3.
  SPExtraValue = maxSP / RankSPVlue() - 1;
  SetRings(RingCount(), RingCount());
  if (SPMaterial) SPMaterial->SetFloat("_RingNum", RingCount());
}

void UIHUD::SPAtive() {
  SPNeedRefresh = true;
  SPImage->GetObject().SetActive(true);
  PlaceSPRing();
  SPFullCheackDelay = kFullRingGrace;
  RingBRePlay = false;
}

void UIHUD::PlaceSPRing() {
  SpRectTran->SetAnchoredPosition(ScreenPointOf(MainRoleFish()->GetObject().Position() + SPPosOffset));
}

void UIHUD::RefreshSPRing() {
  if (!SPCouldRefresh() || !SPMaterial) return;
  if (!SPImage->GetObject().IsActiveSelf() && !UnlimitedSPState()) SPAtive();
  SetRings(CurrentSPPer(), AdvanceRingB());
  // A rush starts with SP still full, so without the grace period the ring would vanish as soon as
  // it appeared.
  if (SPFullCheackDelay <= 0 && MainRoleFish()->SPFull()) HideFullSPRing();
  SPFullCheackDelay -= Time::Delta();
}

/// Ring B holds, then drains as fast as a rush until it meets ring A, and from then on keeps with it. Gives its value.
float UIHUD::AdvanceRingB() {
  const MainRoleSceneRunningTimeInfo& fish = *MainRoleFish();
  if (RingBRePlay) {
    // Ring B is drawn at the current SP here, while the recorded drain shrinks at the recovery
    // rate.
    RingBValue -= fish.BReSP() * Time::Delta();
    RingBPer = RingBValue / RankSPVlue();
    return CurrentSPPer();
  }

  if (!SPBCanRefresh()) {
    // The hold: ring B stands still until the delay has run below zero.
    SPBLatsRefreshLen -= Time::Delta();
  } else if (CurrentSPPer() < RingCount() - RingBPer) {
    // Say there are 3 rings of 100 SP, RingBValue is 50 and the fish has 200 SP. B stands at 2.5
    // and A at 2, so B drains on. No more is added once the drain reaches the maximum SP.
    if (RingBValue < fish.MyMaxSP()) RingBValue += fish.BSPW() * Time::Delta();
    RingBPer = RingBValue / RankSPVlue();
  } else {
    // B has met A. The delay is set again for the next hold, and later frames take the first
    // branch until SPAtive clears the flag.
    SPBLatsRefreshLen = SPBRefreshDelay;
    RingBRePlay = true;
  }
  return RingCount() - RingBPer;
}

// Both rings are left full, so the next rush starts from a full picture with nothing drained.
void UIHUD::HideFullSPRing() {
  SetRings(RingCount(), RingCount());
  SPNeedRefresh = false;
  RingBValue = RingBPer = 0;
  SPBLatsRefreshLen = SPBRefreshDelay;
  SPImage->GetObject().SetActive(false);
}

void UIHUD::SetRings(float a, float b) {
  if (!SPMaterial) return;
  SPMaterial->SetFloat("_RingASlider", a);
  SPMaterial->SetFloat("_RingBSlider", b);
}

}  // namespace fathom
