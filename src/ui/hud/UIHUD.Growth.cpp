// Experience, the rank-up tip, the combo and alchemy time.

#include "ui/hud/UIHUD.h"
#include "app/events/MainRoleEvents.h"
#include "combat/drops/DropItemsManager.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/core/Text.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Text.h"
#include "roles/growth/RoleLevelManager.h"
#include "ui/framework/NamedSprite.h"
#include "ui/framework/StringTableManager.h"

namespace fathom {
namespace {

constexpr int kRankBonusString = 1003;

// The constant is never read. It exists so that its initializer makes the call during static
// initialization.
[[maybe_unused]] const bool kTextsNeeded = StringTableManager::NeededByCode({kRankBonusString}, "the rank-up tip says");

const RoleLevelManager& Growth() { return *RoleLevelManager::KInstance(); }

// The combo's multiple times that of alchemy time: 1.2 and 1.5 give 1.8.
float AlchemyMultiple() { return Growth().CurrentEXPMultiple() * Growth().CurrentAlchemyTimeGearExpMul(); }

Vec3 FlatScale(float scale) { return {scale, scale, 1}; }

}  // namespace

bool UIHUD::AlchemyTiming() { return Growth().AlchemyTimeIng(); }

// Clearing IfMaxRank lets OnGetExp start the screen effect again after a run that reached the top
// rank. Without a valid first rank the emblem keeps its last sprite.
void UIHUD::ResetGrowth() {
  IfMaxRank = false;
  RepairText->SetText("");
  HideMultiplier();
  ShowExp(0);
  StopExpScreenEffect();
  PutRankTipAway();
  RankTipShowEffect->Stop();
  if (const RankUnit* rank = Growth().GetInitValidRankUnit()) SetNamedSprite(*RankeImage, rank->RankDescribeIconName);
}

void UIHUD::ShowExp(float share) {
  ExpImage->SetFill(share);
  if (const Ref<Material> material = ExpImage->GetMaterial()) material->SetFloat("_BrightnessSwitch", share);
}

// The effect starts once the fill reaches ExpScreenEffectOpenPer. With 0.9, a share of 0.92 starts
// it, and a following 0.95 finds it active and does not restart the particles. A lower share does
// not end it; that is left to StopExpScreenEffect.
void UIHUD::OnGetExp(float share) {
  ShowExp(share);
  if (IfMaxRank || ExpImage->Fill() < ExpScreenEffectOpenPer || ExpScreenEffectTran->IsActiveSelf()) return;
  ExpScreenEffectTran->SetActive(true);
  for (const Ref<ParticleSystem>& effect : ExpScreenEffectList) effect->Play();
}

void UIHUD::OnRankUp(const E_MainRoleRankUP& event) {
  // At the top rank the bar stays full instead of starting again from empty.
  Growth().IfRankMax() ? ExpImage->SetFill(1) : ShowExp(0);
  if (event.CurrentRankUnit) StopExpScreenEffect();
}

void UIHUD::StopExpScreenEffect() {
  for (const Ref<ParticleSystem>& effect : ExpScreenEffectList) effect->Stop();
  ExpScreenEffectTran->SetActive(false);
}

/// The new realm's emblem settles out of the water, names its bonus, and rises into the place of the old one.
void UIHUD::PlayRankTip() {
  if (Growth().IfRankMax()) IfMaxRank = true;
  const RankUnit* rank = Growth().CurrentRankUnit();
  if (!rank) return;

  // Must come before the setup below: it ends a tip that is still playing and puts the emblem back
  // at rest, from where the new one has to start.
  PutRankTipAway();
  Object& tip = RankUPTipImage->GetObject();
  // The emblem is shown only if SetNamedSprite reports success; the text and the rest of the
  // sequence run either way.
  tip.SetActive(SetNamedSprite(*RankUPTipImage, rank->RankIocnName));
  tip.SetLocalScale(FlatScale(RankTipFristEnlargePer));
  RankUPTipImage->SetColor({1, 1, 1, RankTipFadePer});
  RankTipShowEffect->Play();

  RankUPTipText->SetText(StringTableManager::SGetStringBySID(kRankBonusString) + ToText(rank->RankSettlementAddition));
  const float iconHeight = RankeImage->GetObject().Position().y;
  // With the default values the emblem shrinks from 3 times its size to 1 in 1 s while its alpha
  // goes from 0.3 to 1 in 1.5 s. The text then shows for 1 s, and the emblem shrinks to half size
  // in 0.5 s while it moves to the height of the rank icon. The callback holds the icon's name,
  // not the rank pointer, as it runs much later.
  rankTip_ = Tween::Sequence(this)
                 .Then(Tween::Scale(tip, 1, RankTipFristTimeLen))
                 .With(Tween::Property(*RankUPTipImage, &Image::Alpha, &Image::SetAlpha, 1, RankTipFadeTime))
                 .Call([this] { RankUPTipText->GetObject().SetActive(true); })
                 .Wait(RankTipStayTimeLen)
                 .Call([this] { RankUPTipText->GetObject().SetActive(false); })
                 .Then(Tween::Scale(tip, FlatScale(RankTipSecondZoomPer), RankTipSecondTimeLen))
                 .With(Tween::MoveY(tip, iconHeight, RankTipSecondTimeLen).Eased(RankTipSecondEase))
                 .OnComplete(this, [this, icon = rank->RankDescribeIconName] {
                   // The permanent icon changes only now, when the emblem has reached it.
                   SetNamedSprite(*RankeImage, icon);
                   PutRankTipAway();
                 });
}

void UIHUD::PutRankTipAway() {
  rankTip_.Kill();
  RankUPTipText->GetObject().SetActive(false);
  RankUPTipImage->GetObject().SetActive(false);
  // The sequence moves the emblem, so its place is restored here. Scale and alpha are not;
  // PlayRankTip sets both before it shows the emblem.
  RankUPTipImage->GetObject().SetLocalPosition(rankTipRest_);
}

void UIHUD::ShowMultiplier(float multiple) {
  RepairMuiText->SetText(fmt::format("x{:.7g}", multiple));  // a float's digits, or 1.2 x 1.5 would read 1.8000001
  RepairMuiTip->SetActive(true);
}

void UIHUD::HideMultiplier() {
  RepairMuiText->SetText("");
  RepairMuiTip->SetActive(false);
}

// At 1 or below only the words are cleared and RepairMuiTip stays as it is. OnComboEnd hides it,
// unless alchemy time still has a multiple to show.
void UIHUD::OnGearChange(float multiple) { multiple > 1 ? ShowMultiplier(multiple) : RepairMuiText->SetText(""); }

void UIHUD::OnComboEnd() { AlchemyTiming() ? ShowMultiplier(AlchemyMultiple()) : HideMultiplier(); }

void UIHUD::ResetAlchemy() {
  PutAlchemyBarAway();
  alchemyReward_.Kill();
  AlchemyTimeReciveTip->SetActive(false);
}

void UIHUD::OnOpenAlchemyTime(float duration) {
  ShowMultiplier(AlchemyMultiple());
  // Also stops the pending timer of an earlier reward tip and hides that tip.
  ResetAlchemy();

  AlchemyTipBG->SetActive(true);
  AlchemyTipEffect->Play();
  // Runs when the banner has had its time: the bar then slides to the place the banner held.
  const auto replaceBanner = [this] {
    AlchemyTipBG->SetActive(false);
    alchemyBarMove_ = Tween::Move(*AlchemyTimeSliderBG, AlchemyTipBG->Position(), AlchemyTimeProgressBGMoveTimeLen);
  };
  alchemyBanner_ = UT_Helper::SequenceSingleOP(this, replaceBanner, AlchemyTipShowTimeLen);

  AlchemyTimeSliderBG->SetActive(true);
  AlchemyTimeEffect->Play();
  AlchemyTimeSlider->SetFill(1);
  // Linear, so the fill is the share of time left: with a duration of 10 s it stands at 0.6 after
  // 4 s. It is display only; the bar is put away by OnEndAlchemyTime.
  alchemyCountdown_ =
      Tween::Property(*AlchemyTimeSlider, &Image::Fill, &Image::SetFill, 0, duration).Eased(Ease::Linear);
}

void UIHUD::OnEndAlchemyTime() {
  ResetAlchemy();
  AlchemyTimeReciveText->SetText(ToText(DropItemsManager::kInstance()->AlchemyTimeAccumulateGold));
  AlchemyTimeReciveTip->SetActive(true);
  const auto hide = [this] { AlchemyTimeReciveTip->SetActive(false); };
  alchemyReward_ = UT_Helper::SequenceSingleOP(this, hide, AlchemyTimeReciveTipShowTimeLen);

  // The alchemy factor no longer counts, so what remains is the combo's own multiple, or nothing
  // at 1.
  const float multiple = Growth().CurrentEXPMultiple();
  multiple > 1 ? ShowMultiplier(multiple) : HideMultiplier();
}

void UIHUD::PutAlchemyBarAway() {
  for (const TweenHandle& tween : {alchemyBanner_, alchemyBarMove_, alchemyCountdown_}) tween.Kill();
  AlchemyTimeEffect->Stop();
  AlchemyTipBG->SetActive(false);
  AlchemyTimeSliderBG->SetActive(false);
  // The bar may have slid to the banner's place, and the next alchemy time has to start from the
  // authored one.
  AlchemyTimeSliderBG->SetLocalPosition(AlchemyTimeSliderInitPos);
}

}  // namespace fathom
