/*
 * Holds the offer of another life from the dying event to the answer. The event fills in the texts
 * and schedules the opening, and the opening starts a countdown that ends in a refusal. Paying, a
 * rewarded advert, refusing and running out of time all broadcast the same answer event. The
 * window listens to that event itself and withdraws, so an answer given elsewhere ends the offer
 * in the same way.
 */
#include "ui/pause/UIResurrection.h"

#include <algorithm>

#include "app/events/AppEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/save/SaveLoadData.h"
#include "combat/drops/DropItemsManager.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/render/Texture.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "roles/player/MainRoleManager.h"
#include "sdk/VarunelSDKContents.h"
#include "ui/framework/StringTableManager.h"

namespace fathom {
namespace {

constexpr int kRevivalsLeftString = 1004;
constexpr int kDefaultCountdown = 10;

[[maybe_unused]] const bool kTextsNeeded =
    StringTableManager::NeededByCode({kRevivalsLeftString}, "the revival window says");

}  // namespace

FATHOM_REGISTER(UIResurrection);

void UIResurrection::Describe(Schema<UIResurrection>& schema) {
  schema.Base<UIWindow>();
  schema.Field("ResurrectionExpendText", &UIResurrection::ResurrectionExpendText);
  schema.Field("DearhCountdownImage", &UIResurrection::DearhCountdownImage);
  schema.Field("DontResurrectionTip", &UIResurrection::DontResurrectionTip);
  schema.Field("LaveResurrectionNumText", &UIResurrection::LaveResurrectionNumText);
  schema.Field("ResurrenctionButtonRoot", &UIResurrection::ResurrenctionButtonRoot);
  schema.Field("LoadingMask", &UIResurrection::LoadingMask);
  schema.Field("ResurreShowTimeDelay", &UIResurrection::ResurreShowTimeDelay);
  schema.Field("DontResurrectionTipUPDis", &UIResurrection::DontResurrectionTipUPDis);
  schema.Field("DontResurrectionTipUPTimeLen", &UIResurrection::DontResurrectionTipUPTimeLen);
  schema.Field("DearhCountdownImageList", &UIResurrection::DearhCountdownImageList);
  schema.Operation("OnClickResurrection", &UIResurrection::OnClickResurrection);
  schema.Operation("OnClickAdvertise", &UIResurrection::OnClickAdvertise);
  schema.Operation("ToDeath", &UIResurrection::ToDeath);
}

int UIResurrection::ResurrectionCountdown() {
  const Ref<MainRoleManager> manager = MainRoleManager::KInstance();
  return manager ? manager->iResurrectionCountdown : kDefaultCountdown;
}

std::int64_t UIResurrection::GetAllLongjing() {
  const std::int64_t saved = SaveLoadData::LiveSave()->PlayerLongJingNum();
  return saved + DropItemsManager::kInstance()->DropItem_Get_Longjing_Num();
}

void UIResurrection::OnClickResurrection() {
  if (!IfEnoughResurrection()) return DontResurrectionTipFun();
  // The answer withdraws the window before the price is paid. ResurrectionExpend survives that,
  // since neither Withdraw nor InitData resets it.
  Answer(true);
  Pay();
}

void UIResurrection::OnClickAdvertise() {
  // Without this the time could run out behind the advert. AdvertiseInvoke resumes the countdown
  // if no reward was earned.
  DeathCountdownQuence.Pause();
  ShowLoadingMask(true);
  VarunelSDKContents::AskForRewardAD(this, [this](bool rewarded) { AdvertiseInvoke(rewarded); });
}

void UIResurrection::ToDeath() { Answer(false); }

void UIResurrection::OnCreated() {
  // Read before anything moves the tip, because PutTipAway returns it here and disabling the
  // window calls that.
  DontResurrectionTipInitPos = DontResurrectionTip->AnchoredPosition();
  ShowLoadingMask(false);
  UIWindow::OnCreated();
  AddRegeistID(&UIResurrection::OnMainRoleFishOnDeathing);

  // Whoever gives the answer: the pause menu can end the run while the fish is still dying.
  AddRegeistID<E_MainRoleFishReLiveOrDeath>(&UIResurrection::Withdraw);
  // An offer left from the previous run must not open in the new level.
  AddRegeistID<E_LoadedGameLevelSuccessful>(&UIResurrection::Withdraw);
}

void UIResurrection::OnDisabled() {
  UIWindow::OnDisabled();
  InitData();
}

void UIResurrection::OnMainRoleFishOnDeathing(const E_MainRoleFishOnDeathing& death) {
  const int left = death.laveResurrenctionTime;
  // With no revivals left the buttons are hidden and the old price stays, but the window still
  // opens and counts down.
  ResurrenctionButtonRoot->SetActive(left > 0);
  if (left > 0) {
    ResurrectionExpend = death.ResurrectionExpend;
    ResurrectionExpendText->SetText(ToText(ResurrectionExpend));
  }
  LaveResurrectionNumText->SetText(StringTableManager::SGetStringBySID(kRevivalsLeftString) + ToText(left));

  const auto open = [this] {
    // The countdown starts with the window and not with the dying, so the delay before it takes
    // nothing from the player's time.
    DeathCountdown();
    OpenSelf();
  };
  // A second dying event replaces an opening that is still pending.
  opening_.Kill();
  opening_ = UT_Helper::SequenceSingleOP(this, open, ResurreShowTimeDelay);
}

void UIResurrection::DeathCountdown() {
  deathCountdown = ResurrectionCountdown();
  const SequenceHandle countdown = Tween::Sequence(this);
  // From 10, the first tick comes at once and shows 9, the tenth comes after nine seconds and
  // shows 0, and the refusal follows at ten. A countdown of zero refuses straight away.
  for (int second = 0; second < deathCountdown; ++second) countdown.Call([this] { Tick(); }).Wait(1);
  DeathCountdownQuence = countdown.Call([this] { ToDeath(); });
}

void UIResurrection::Tick() {
  --deathCountdown;
  // With fewer pictures than seconds, the picture stays as it is until the count falls within the
  // list: five pictures start to change at 4.
  if (deathCountdown < std::ssize(DearhCountdownImageList))
    DearhCountdownImage->SetSprite(DearhCountdownImageList[deathCountdown]);
}

void UIResurrection::AdvertiseInvoke(bool rewarded) {
  ShowLoadingMask(false);
  if (!DeathCountdownQuence.IsAlive()) return;  // the run ended while the advert played
  rewarded ? Answer(true) : DeathCountdownQuence.Resume();
}

/// The run's crystals go first.
void UIResurrection::Pay() const {
  int owed = ResurrectionExpend;
  // Taken by reference, so that the subtraction reaches the manager's own count.
  if (std::optional<DropItem_Get>& found = DropItemsManager::kInstance()->DropItem_Get_Longjing) {
    // For a price of 50 with 30 crystals from the run, 30 are taken here and the remaining 20 from
    // the save. If the run covers it all, the save is not touched.
    const int spent = std::min(found->dropItemNum, owed);
    found->dropItemNum -= spent;
    owed -= spent;
  }
  if (owed > 0) SaveLoadData::LiveSave()->PlayerLongJingDataChange(-owed);
}

void UIResurrection::Answer(bool revive) {
  EventManager::Call(E_MainRoleFishReLiveOrDeath{.ReLiveOrDeath = revive, .Delay = -1});
}

void UIResurrection::Withdraw() {
  opening_.Kill();
  // This also makes a late advert answer void, as AdvertiseInvoke first checks that the countdown
  // is alive.
  DeathCountdownQuence.Kill();
  CloseSelf();
}

void UIResurrection::DontResurrectionTipFun() {
  // The rise is relative to where the tip stands, so starting again halfway would carry it too
  // far.
  if (tipRise_.IsRunning()) return;
  Object& tip = DontResurrectionTip->GetObject();
  tip.SetActive(true);
  tipRise_ = Tween::MoveLocalY(tip, DontResurrectionTipUPDis, DontResurrectionTipUPTimeLen).Relative();
  tipRise_.OnComplete(this, [this] { PutTipAway(); });
  Log::Info("呸，穷鬼！！！ 没钱了，去死吧！！！");
}

void UIResurrection::PutTipAway() {
  // The tween goes first, or it would move the tip away from the restored position.
  tipRise_.Kill();
  DontResurrectionTip->SetAnchoredPosition(DontResurrectionTipInitPos);
  DontResurrectionTip->GetObject().SetActive(false);
}

void UIResurrection::ShowLoadingMask(bool show) {
  if (LoadingMask) LoadingMask->SetActive(show);
}

void UIResurrection::InitData() {
  PutTipAway();
  // The last picture belongs to the highest number, which is where the next countdown begins.
  if (!DearhCountdownImageList.empty()) DearhCountdownImage->SetSprite(DearhCountdownImageList.back());
  ResurrenctionButtonRoot->SetActive(true);
}

}  // namespace fathom
