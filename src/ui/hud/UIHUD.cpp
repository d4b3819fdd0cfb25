/*
 * Wires the HUD to the game: it names the members that can be authored, finds the remaining parts
 * through the widget tree, and subscribes to the events that drive the display. OnFishLoaded
 * resets the parts for a new run and then opens the window; a refused revival or a level that is
 * no game scene closes it. In between, events change counters, bars and tips, while
 * OnLateFrameUpdate polls HP, the SP rings and the tips over the sea. The resets rely on the sizes
 * and positions that FindParts stored at creation.
 */
#include "ui/hud/UIHUD.h"

#include "app/GameSceneManager.h"
#include "app/events/AppEvents.h"
#include "app/events/ControlEvents.h"
#include "app/events/DropEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/RoleEvents.h"
#include "app/save/SaveLoadData.h"
#include "combat/drops/DropItemsManager.h"
#include "platform/content/Schema.h"
#include "platform/core/Text.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "roles/player/MainRoleSceneRunningTimeInfo.h"
#include "ui/framework/Fade.h"
#include "ui/hud/ScreenPoint.h"

namespace fathom {
namespace {

constexpr Vec3 kCoinBounce{0, 10, 0};
constexpr float kCoinBounceSeconds = 0.05f;  // each way

// FindParts dereferences most of these results, so the widgets it passes need a parent.
Ref<Object> ParentOf(const Component& widget) { return widget.GetObject().Parent(); }

}  // namespace

FATHOM_REGISTER(UIHUD);

// Lists the authored widgets and settings by name. Parts that FindParts derives from them, and the
// state of a run, are left out.
void UIHUD::Describe(Schema<UIHUD>& schema) {
  schema.Base<UIWindow>();
  schema.Field("HPBar", &UIHUD::HPBar);
  schema.Field("SPImage", &UIHUD::SPImage);
  schema.Field("ExpImage", &UIHUD::ExpImage);
  schema.Field("RankeImage", &UIHUD::RankeImage);
  schema.Field("RankUPTipImage", &UIHUD::RankUPTipImage);
  schema.Field("RankUPTipText", &UIHUD::RankUPTipText);
  schema.Field("RepairText", &UIHUD::RepairText);
  schema.Field("RepairMuiText", &UIHUD::RepairMuiText);
  schema.Field("CoinImage", &UIHUD::CoinImage);
  schema.Field("CoinText", &UIHUD::CoinText);
  schema.Field("LongJingText", &UIHUD::LongJingText);
  schema.Field("EatenUpText", &UIHUD::EatenUpText);
  schema.Field("SpecialFishEatenTipText", &UIHUD::SpecialFishEatenTipText);
  schema.Field("AlchemyTipEffect", &UIHUD::AlchemyTipEffect);
  schema.Field("AlchemyTimeReciveText", &UIHUD::AlchemyTimeReciveText);
  schema.Field("AlchemyTimeSlider", &UIHUD::AlchemyTimeSlider);
  schema.Field("AlchemyTimeEffect", &UIHUD::AlchemyTimeEffect);
  schema.Field("BeAttackedScreenEffect", &UIHUD::BeAttackedScreenEffect);
  schema.Field("RankTipShowEffect", &UIHUD::RankTipShowEffect);
  schema.Field("HPChangeEffect", &UIHUD::HPChangeEffect);
  schema.Field("ExpScreenEffectTran", &UIHUD::ExpScreenEffectTran);

  schema.Field("SPBRefreshDelay", &UIHUD::SPBRefreshDelay);
  schema.Field("SPPosOffset", &UIHUD::SPPosOffset);
  schema.Field("RankTipFristTimeLen", &UIHUD::RankTipFristTimeLen);
  schema.Field("RankTipFadeTime", &UIHUD::RankTipFadeTime);
  schema.Field("RankTipStayTimeLen", &UIHUD::RankTipStayTimeLen);
  schema.Field("RankTipSecondTimeLen", &UIHUD::RankTipSecondTimeLen);
  schema.Field("RankTipFristEnlargePer", &UIHUD::RankTipFristEnlargePer);
  schema.Field("RankTipFadePer", &UIHUD::RankTipFadePer);
  schema.Field("RankTipSecondZoomPer", &UIHUD::RankTipSecondZoomPer);
  schema.Field("RankTipSecondEase", &UIHUD::RankTipSecondEase);
  schema.Field("AlchemyTipShowTimeLen", &UIHUD::AlchemyTipShowTimeLen);
  schema.Field("AlchemyTimeReciveTipShowTimeLen", &UIHUD::AlchemyTimeReciveTipShowTimeLen);
  schema.Field("AlchemyTimeProgressBGMoveTimeLen", &UIHUD::AlchemyTimeProgressBGMoveTimeLen);
  schema.Field("EatenUpShowTimeLen", &UIHUD::EatenUpShowTimeLen);
  schema.Field("longjingShowTimeLen", &UIHUD::longjingShowTimeLen);
  schema.Field("longjingFadeAwayTimeLen", &UIHUD::longjingFadeAwayTimeLen);
  schema.Field("BeAttackedScreenEffectDelay", &UIHUD::BeAttackedScreenEffectDelay);
  schema.Field("ExpScreenEffectOpenPer", &UIHUD::ExpScreenEffectOpenPer);
  schema.Field("perHPValueLength", &UIHUD::perHPValueLength);
  schema.Field("levelUpHpBarAvailableLength", &UIHUD::levelUpHpBarAvailableLength);
  schema.Field("HPBarChangeProportion", &UIHUD::HPBarChangeProportion);
  schema.Field("HPBarChangeTimeLen", &UIHUD::HPBarChangeTimeLen);

  schema.Operation("OnClickPouse", &UIHUD::OnClickPouse);
  schema.Operation("OnClickMap", &UIHUD::OnClickMap);
}

// Can be null, so code that may run without a fish has to test it first.
Ref<MainRoleSceneRunningTimeInfo> UIHUD::MainRoleFish() { return MainRoleSceneRunningTimeInfo::MainRoleInfo(); }

int UIHUD::LongJingNum() { return DropItemsManager::kInstance()->DropItem_Get_Longjing_Num(); }

void UIHUD::OnClickPouse() { EventManager::Call(E_OnPause{}); }

void UIHUD::OnCreated() {
  UIWindow::OnCreated();
  RegisterEvents();
  FindParts();
}

void UIHUD::OnDisabled() {
  UIWindow::OnDisabled();
  // Stops what still runs on this window, so that it does not go on changing a closed HUD.
  Tween::KillTargeting(*this);
}

void UIHUD::OnLateFrameUpdate() {
  // The refreshes below dereference the fish.
  if (!MainRoleFish()) return;
  RefreshHP();
  RefreshSPRing();
  eatenUp_.Follow();
  specialFishEaten_.Follow();
  // Tested last, because RefreshSPRing may have just shown or hidden the ring.
  if (SPNeedRefresh) PlaceSPRing();
}

// Depends on the nesting of the widgets: the parent of HPBar is the bar's background, and the
// parent of that sets its greatest width. Moving a widget to another parent changes what is found
// here.
void UIHUD::FindParts() {
  HPBG = &Rect::Of(*ParentOf(*HPBar));
  HPControl = &Rect::Of(*ParentOf(*HPBG));
  SPMaterial = SPImage->GetMaterial();
  SpRectTran = &Rect::Of(SPImage->GetObject());
  AlchemyTipBG = ParentOf(*AlchemyTipEffect);
  AlchemyTimeReciveTip = ParentOf(*AlchemyTimeReciveText);
  AlchemyTimeSliderBG = ParentOf(*AlchemyTimeSlider);
  LongjingCanvasGroup = ParentOf(*LongJingText)->Find<FadeGroup>();
  RepairMuiTip = ParentOf(*RepairMuiText);
  ExpScreenEffectList = ExpScreenEffectTran->FindAllBelow<ParticleSystem>();
  eatenUp_.Attach(EatenUpText);
  specialFishEaten_.Attach(SpecialFishEatenTipText);

  // Must be read before anything resizes or moves these parts, as the resets return to these
  // values.
  HPInitWidth = HPBG->Width();
  CoinImagePos = CoinImage->GetObject().LocalPosition();
  AlchemyTimeSliderInitPos = AlchemyTimeSliderBG->LocalPosition();
  rankTipRest_ = RankUPTipImage->GetObject().LocalPosition();
}

void UIHUD::RegisterEvents() {
  AddRegeistID<E_LoadedGameLevelSuccessful>([this] {
    // Only closes the window. Opening waits for OnFishLoaded, when there is a fish to show.
    if (!GameSceneManager::kInstance()->CurrentInGameScene()) CloseSelf();
  });
  // Handlers without a parameter need the event type spelled out; for the others it follows from
  // the parameter.
  AddRegeistID<E_MainRoleFishLoadFinish>(&UIHUD::OnFishLoaded);
  AddRegeistID(&UIHUD::OnFishDying);
  AddRegeistID(&UIHUD::OnReLiveOrDeath);
  AddRegeistID(&UIHUD::OnGetDropItem);

  AddRegeistID([this](const E_MainRoleGetRepair& event) { RepairText->SetText(ToText(event.AllRepair)); });
  AddRegeistID([this](const E_MainRoleGetExp& event) { OnGetExp(event.ExpPro); });
  AddRegeistID(&UIHUD::OnRankUp);
  // The bar is emptied by OnRankUp at the rank-up itself, while the tip waits for this later
  // event.
  AddRegeistID<E_MainRoleRankUPFinish>(&UIHUD::PlayRankTip);
  AddRegeistID([this](const E_ExpGearChange& event) { OnGearChange(event.ExpMul); });
  AddRegeistID<E_StopBatterCount>(&UIHUD::OnComboEnd);
  AddRegeistID([this](const E_OpenAlchemyTime& event) { OnOpenAlchemyTime(event.Duration); });
  AddRegeistID<E_EndAlchemyTime>(&UIHUD::OnEndAlchemyTime);

  AddRegeistID([this](const E_MainRoleGetAnPattarnExp& event) {
    eatenUp_.Show(fmt::format("{}\n{}", event.ShowText, event.Exp), event.ShowPos, EatenUpShowTimeLen);
  });
  AddRegeistID([this](const E_SpecialEnemyEatenTip& event) {
    specialFishEaten_.Show(event.TipMessage, event.ShowPos, EatenUpShowTimeLen);
  });

  AddRegeistID([this](const E_ManiPlayerEnterOrLeaveRush& event) {
    // Leaving a rush does nothing here: the ring stays until RefreshSPRing finds SP full again.
    if (event.bEnter && MainRoleFish() && !UnlimitedSPState()) SPAtive();
  });
  AddRegeistID([this](const E_MainRoleMaxSPChange& event) {
    SetExtraSPBarlength(event.MaxSP);
    // A new maximum makes ring B hold again before it drains.
    SPBLatsRefreshLen = SPBRefreshDelay;
  });
  AddRegeistID([this](const E_MaxHPChanged& event) {
    if (event.iDltChangedHP != 0) LengthenHPBar();
  });
  AddRegeistID([this](const E_RoleBeAttacked& event) {
    // The event names the role that was hit, so the ID keeps hits on others from flashing the
    // screen.
    if (MainRoleFish() && event.iMyGBSID == MainRoleFish()->MySID()) FlashHurt();
  });
}

/// The window outlives the run, so each part also ends whatever the last one left playing.
void UIHUD::OnFishLoaded() {
  // The HP and SP resets read the fish, so it has to exist by the time this event is sent. The
  // window opens last, with the old run's values already gone.
  ResetHPBar();
  ResetSPRing();
  ResetGrowth();
  ResetAlchemy();
  ResetCounters();
  EndHurtFlash();
  eatenUp_.Clear();
  specialFishEaten_.Clear();
  OpenSelf();
}

void UIHUD::OnFishDying(const E_MainRoleFishOnDeathing& event) {
  // No fade is queued here, so the crystals stay in view until the player's answer reaches
  // OnReLiveOrDeath.
  if (event.laveResurrenctionTime > 0) ShowLongJing();  // what there is to pay a revival with
}

void UIHUD::OnReLiveOrDeath(const E_MainRoleFishReLiveOrDeath& answer) {
  if (!answer.ReLiveOrDeath) return CloseSelf();
  // Lets RefreshHP follow the fish again; it had stopped at an empty bar.
  Death = false;
  LongjingCanvasGroup->SetAlpha(0);
}

void UIHUD::ResetCounters() {
  GoldNum = 0;
  CoinText->SetText("0");
  // A fade left over from the last run would otherwise go on changing the alpha set below.
  OnGetLongJingQu.Kill();
  LongJingText->SetText("0");
  LongjingCanvasGroup->SetAlpha(0);
}

void UIHUD::OnGetDropItem(const E_OnGetDropItem& drop) {
  if (drop.ItemType == DROPITEM_PROP_TYPE::D_TYPE_GOLD) return AddGold(drop.ItemNum);
  if (drop.ItemType != DROPITEM_PROP_TYPE::D_TYPE_LONGJING) return;
  ShowLongJing();
  // With the defaults the count stays for 2 s and fades in 0.5 s. Another crystal in that time
  // starts this over, as ShowLongJing kills the running sequence.
  OnGetLongJingQu =
      Tween::Sequence(this).Wait(longjingShowTimeLen).Then(FadeTo(*LongjingCanvasGroup, 0, longjingFadeAwayTimeLen));
}

void UIHUD::ShowLongJing() {
  OnGetLongJingQu.Kill();
  LongjingCanvasGroup->SetAlpha(1);
  // Adds the crystals of this run to the saved ones, so 40 saved and 3 found show 43. The sum is
  // made in 64 bits so that it cannot overflow an int.
  LongJingText->SetText(ToText(std::int64_t{SaveLoadData::LiveSave()->PlayerLongJingNum()} + LongJingNum()));
}

void UIHUD::AddGold(int amount) {
  GoldNum += amount;
  CoinText->SetText(ToText(GoldNum));
  // The bounce is relative to where the coin is, so starting one in mid-flight would shift it.
  // Gold that arrives during a bounce still updates the text.
  if (coinBounce_.IsRunning()) return;
  coinBounce_ = Tween::MoveLocal(CoinImage->GetObject(), kCoinBounce, kCoinBounceSeconds).Relative().Yoyo(2);
  // Puts the coin exactly on its authored place, so no error builds up over many bounces.
  coinBounce_.OnComplete(this, [this] { CoinImage->GetObject().SetLocalPosition(CoinImagePos); });
}

// Has to run before the other methods, which use both references unchecked. The plate is the
// parent of the text.
void UIHUD::SeaTip::Attach(Ref<Text> text) {
  text_ = text;
  plate_ = &Rect::Of(*ParentOf(*text));
}

bool UIHUD::SeaTip::IsShowing() const { return plate_->GetObject().IsActiveSelf(); }

void UIHUD::SeaTip::Show(std::string words, Vec3 point, float seconds) {
  text_->SetText(std::move(words));
  point_ = point;
  // The plate must be active and the point set before Follow, which does nothing for a hidden
  // plate. Calling it here places the tip at once instead of at the next late update.
  plate_->GetObject().SetActive(true);
  clearance_.Forget();
  Follow();
  // Without this the timer of an earlier tip would hide the new one too soon. Shown for 1 s at 0 s
  // and again at 0.6 s, the plate hides at 1.6 s.
  hiding_.Kill();
  hiding_ = plate_->After(seconds, [plate = plate_] { plate->GetObject().SetActive(false); });
}

void UIHUD::SeaTip::Follow() {
  // The screen point is worked out anew on each call, so the tip stays over its place in the sea
  // when the view moves.
  if (IsShowing()) plate_->SetAnchoredPosition(clearance_.Place(*plate_, ScreenPointOf(point_)));
}

// The hiding timer may still be pending afterwards; Show kills it before it sets its own.
void UIHUD::SeaTip::Clear() {
  text_->SetText("");
  plate_->GetObject().SetActive(false);
}

}  // namespace fathom
