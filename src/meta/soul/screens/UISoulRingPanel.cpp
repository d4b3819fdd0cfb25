/*
 * Draws progress through the current soul level as a half ring with a mark at each threshold, and
 * plays the level-up. Events from the soul logic drive it: gains move the fill, stage events
 * switch the award sign, and a level-up starts a timed sequence. That sequence fills the ring,
 * shows the effect, then restores the lobby, refreshes the ring for the new level and sends
 * `E_SoulLvUpTipShow`. `SoulLvUp` is set for the whole of it and holds back the tips for gained
 * soul power.
 */
#include "meta/soul/screens/UISoulRingPanel.h"

#include <numbers>

#include "app/events/SoulEvents.h"
#include "foundation/ContentNames.h"
#include "meta/lobby/GameEnterUIMgr.h"
#include "meta/soul/SoulLogicSystem.h"
#include "meta/soul/screens/HiddenItems.h"
#include "meta/soul/screens/SoulClimb.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/render/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/framework/NamedSprite.h"

namespace fathom {
namespace {

constexpr std::string_view kRealmPicture = "UI_State_{:02}";  // by rank
constexpr int kRealms = 9;                                    // ranks 1 to 9 have one; others show none

[[maybe_unused]] const bool kNamesNeeded =
    Names::NeededByCode(kSprite, Names::Numbered(kRealmPicture, 1, kRealms), "the soul ring shows");

}  // namespace

FATHOM_REGISTER(UISoulRingStageItem);
FATHOM_REGISTER(UISoulRingPanel);

void UISoulRingStageItem::Describe(Schema<UISoulRingStageItem>& schema) {
  schema.Field("soulStageBlackImage", &UISoulRingStageItem::soulStageBlackImage);
  schema.Field("soulStageWhiteImage", &UISoulRingStageItem::soulStageWhiteImage);
}

void UISoulRingStageItem::Place(int soulValue, Vec2 position) {
  MySoulValue = soulValue;
  Rect::Of(GetObject()).SetAnchoredPosition(position);
  GetObject().SetActive(true);
}

// The fill is used as a switch, not as progress: a mark at 300 stays dark at 299 and lights up at
// 300.
void UISoulRingStageItem::Refresh(int soulPower) { soulStageWhiteImage->SetFill(soulPower >= MySoulValue ? 1 : 0); }

void UISoulRingPanel::Describe(Schema<UISoulRingPanel>& schema) {
  schema.Base<UIWindow>();
  schema.Field("outsideRing", &UISoulRingPanel::outsideRing);
  schema.Field("lnnerRing", &UISoulRingPanel::lnnerRing);
  schema.Field("centerPos", &UISoulRingPanel::centerPos);
  schema.Field("MainInterfaceOnClick", &UISoulRingPanel::MainInterfaceOnClick);
  schema.Field("SoulValueAddTipBG", &UISoulRingPanel::SoulValueAddTipBG);
  schema.Field("soulLvUpEffect", &UISoulRingPanel::soulLvUpEffect);
  schema.Field("soulLvText", &UISoulRingPanel::soulLvText);
  schema.Field("rankIcon", &UISoulRingPanel::rankIcon);
  schema.Field("soulStageAward", &UISoulRingPanel::soulStageAward);
  schema.Field("ringRadius", &UISoulRingPanel::ringRadius);
  schema.Field("soulValueAddTimeLen", &UISoulRingPanel::soulValueAddTimeLen);
  schema.Field("soulBarAddTimeLen", &UISoulRingPanel::soulBarAddTimeLen);
  schema.Field("soulLvUpEffectTimeLen", &UISoulRingPanel::soulLvUpEffectTimeLen);
  schema.Operation("OpenUISoulRing", &UISoulRingPanel::OpenUISoulRing);
  schema.Operation("CloseUISoulRing", &UISoulRingPanel::CloseUISoulRing);
  schema.Operation("OnClickOpenSoulPanel", &UISoulRingPanel::OnClickOpenSoulPanel);
  schema.Operation("OnClickCloseSoulRing", &UISoulRingPanel::OnClickCloseSoulRing);
}

void UISoulRingPanel::OnCreated() {
  UIWindow::OnCreated();
  AddRegeistID([this](const E_SoulLogicIninFinish&) {
    // The flag is set after the refresh, so the first fill is put in place at once instead of
    // running up from an empty ring.
    RefreshAll();
    initFanish = true;
  });
  AddRegeistID([this](const E_SoulLvUp& event) { PlayLevelUp(event.currentLv); });
  AddRegeistID([this](const E_SoulValueChange& event) { RefreshBar(event.AddValue); });
  AddRegeistID<E_SoulStageUp>(&UISoulRingPanel::RefreshAward);
  AddRegeistID<E_SoulStageAwardReceive>(&UISoulRingPanel::RefreshAward);
  if (!outsideRing) return Log::Error("UISoulRingPanel init  error....");

  kAllRingStageItem = HiddenItems<UISoulRingStageItem>(*outsideRing);
  SoulValueAddTipBG->SetActive(false);
  soulLvUpEffect->SetActive(false);
  soulLevelUpEffects = soulLvUpEffect->FindAllBelow<ParticleSystem>();
}

void UISoulRingPanel::OnClickOpenSoulPanel() {
  GameEnterUIMgr::Instance()->OpenOneUI(GameEnterUIMgr::kSoulTrackTab);
  PlayLobbySound(SoundEffectDreb::G);
}

void UISoulRingPanel::OnClickCloseSoulRing() {
  SoulValueAddTipBG->SetActive(false);
  CloseSelf();
}

void UISoulRingPanel::RefreshAll() {
  ChangeSoulLv();
  RefreshAward();
  RefreshBar(0);
}

void UISoulRingPanel::ChangeSoulLv() {
  const SoulLogicSystem& soul = *SoulLogicSystem::Instance();
  soulLvText->SetText(std::to_string(soul.CurrentSoulLv()));
  // Without a level unit the icon stays as it was. The rank is padded to two digits, so rank 3
  // asks for "UI_State_03".
  if (const SoulPowerLevelUnit* level = soul.CurrentSoulPowerLevelUnit()) {
    const std::string realm =
        fmt::format(fmt::runtime(kRealmPicture), level->MySoulPowerLevelUnlockUnit.mainRoleMaxRank);
    rankIcon->SetSprite(SpriteNamed(realm));
  }
  PlaceMarks();
}

void UISoulRingPanel::PlaceMarks() {
  for (const auto& mark : kAllRingStageItem) mark->GetObject().SetActive(false);
  const std::optional<SoulClimb> climb = SoulClimb::Current();
  if (!climb || !climb->HasStages()) return;

  for (size_t i = 0; i < std::min(climb->thresholds.size(), kAllRingStageItem.size()); ++i) {
    const int threshold = climb->thresholds[i];
    // Progress runs clockwise over the upper half circle: 0 gives the direction (-1, 0) at the
    // left end, 0.5 gives (0, 1) at the top and 1 gives (1, 0) at the right. With a radius of 317,
    // the middle mark sits 317 above `centerPos`.
    const float angle = SoulClimb::Progress(threshold, climb->From(), climb->To()) * std::numbers::pi_v<float>;
    const Vec2 direction{-std::cos(angle), std::sin(angle)};
    kAllRingStageItem[i]->Place(threshold, centerPos->AnchoredPosition() + direction * ringRadius);
  }
}

void UISoulRingPanel::RefreshBar(int addValue) {
  const std::optional<SoulClimb> climb = SoulClimb::Current();
  if (!climb) return;
  const int power = SoulLogicSystem::Instance()->CurrentSoulPowerValue();
  const float fill = SoulClimb::Progress(power, climb->From(), climb->To());

  // An earlier fill is stopped first, or it would go on writing to the same ring. The new one is
  // animated if the ring is on show and set directly if it is hidden.
  filling_.Kill();
  if (SelfActived() && initFanish) {
    filling_ = FillTo(fill, soulValueAddTimeLen);
  } else {
    lnnerRing->SetFill(fill);
  }
  for (const auto& mark : kAllRingStageItem) mark->Refresh(power);
  // `RefreshAll` passes 0 and so brings up no tip.
  if (addValue > 0 && !SoulLvUp) EventManager::Call(E_SoulValueAddTipsShow{addValue});
}

void UISoulRingPanel::RefreshAward() {
  soulStageAward->SetActive(SoulLogicSystem::Instance()->HaveUnclaimedSoulStageAward());
}

TweenHandle UISoulRingPanel::FillTo(float fill, float seconds) {
  return Tween::Property(*lnnerRing, &Image::Fill, &Image::SetFill, fill, seconds);
}

void UISoulRingPanel::PlayLevelUp(int level) {
  soulLvUpQuence.Complete();  // so that the ring is back as the lobby left it
  filling_.Kill();

  // This has to be read after the earlier sequence is completed, which may close the ring, and
  // before the ring is activated below. `EndLevelUp` uses it to close a ring that was opened just
  // for the effect.
  const bool wasShown = SelfActived();
  SoulLvUp = true;
  GameEnterUIMgr::Instance()->TOP->SetActive(false);
  if (!wasShown) {
    SoulValueAddTipBG->SetActive(true);
    MainInterfaceOnClick->SetActive(false);
    GetObject().SetActive(true);
  }
  // With the default times the fill takes 0.2 seconds and the effect 1, so `EndLevelUp` runs after
  // 1.2. It captures `level` and `wasShown` by value, as this method has returned long before.
  soulLvUpQuence = Tween::Sequence(this)
                       .Then(FillTo(1, soulBarAddTimeLen))
                       .Call([this] { ShowLevelUpEffect(); })
                       .Wait(soulLvUpEffectTimeLen)
                       .Call([=, this] { EndLevelUp(level, wasShown); });
}

void UISoulRingPanel::ShowLevelUpEffect() {
  // The number changes once the ring is full. The rank icon and the marks still show the old level
  // until `EndLevelUp` refreshes them.
  soulLvText->SetText(std::to_string(SoulLogicSystem::Instance()->CurrentSoulLv()));
  soulLvUpEffect->SetActive(true);
  for (const Ref<ParticleSystem>& effect : soulLevelUpEffects) effect->Play();
}

void UISoulRingPanel::EndLevelUp(int level, bool wasShown) {
  GameEnterUIMgr::Instance()->TOP->SetActive(true);
  soulLvUpEffect->SetActive(false);
  // Closing comes before `RefreshAll`, so that a ring going back into hiding takes its new fill at
  // once, while one that stays on show runs back from full.
  if (!wasShown) CloseSelf();
  SoulValueAddTipBG->SetActive(false);
  MainInterfaceOnClick->SetActive(true);
  RefreshAll();
  EventManager::Call(E_SoulLvUpTipShow{level});
  // Cleared last, so that a gain reported while the event is being handled still brings up no tip.
  SoulLvUp = false;
}

}  // namespace fathom
