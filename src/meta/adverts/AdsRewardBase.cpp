/*
 * Drives the lobby's advert button from the saved record and the popup's reward table. DataRefresh
 * fetches both and picks the row for the next reward; until it has a record, the frame update only
 * blanks the text. After that each frame redraws the button's state, rewrites the countdown about
 * once a second, and then checks whether a new day has begun, which clears the record and
 * refreshes again. A click passes the same record and row to the popup.
 */
#include "meta/adverts/AdsRewardBase.h"

#include "app/events/InterfaceEvents.h"
#include "app/save/SaveLoadData.h"
#include "foundation/ContentNames.h"
#include "foundation/utilities/TimeSystemHelper.h"
#include "meta/adverts/AdsReward.h"
#include "meta/adverts/AdvaseRawardSave.h"
#include "meta/lobby/SoundEffectDreb.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Saturating.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/framework/NamedSprite.h"

namespace fathom {
namespace {

// Being positive, it makes CheckCD report a cool-down, so an unknown wait never shows a reward as
// ready.
constexpr std::int64_t kUnknownWait = 9999;
constexpr double kTicksPerHour = 3600.0 * kTicksPerSecond;

// The button's picture: an advert to watch, one cooling down, and none left today.
constexpr std::string_view kReadyPicture = "UI_Img_gg";
constexpr std::string_view kCoolingPicture = "UI_Img_gglengque";
constexpr std::string_view kUsedUpPicture = "UI_Img_ggcishua";

[[maybe_unused]] const bool kNamesNeeded = Names::NeededByCode(
    kSprite, {std::string(kReadyPicture), std::string(kCoolingPicture), std::string(kUsedUpPicture)},
    "the advert button shows");

std::int64_t Now() { return TimeSystemHelper::GetCurrentNowlongTime(); }

// The day number drops the time of day, so this is midnight plus the hour: 2.5 gives 02:30 today,
// even if that has passed.
std::int64_t TodayAt(double hour) {
  return DateTime{Now()}.DayNumber() * TimeSpan::kTicksPerDay + static_cast<std::int64_t>(hour * kTicksPerHour);
}

std::string Countdown(std::int64_t seconds) {
  return TimeSystemHelper::FormatTimeLen2HMSofChinese(static_cast<double>(seconds));
}

void Refuse(std::string reason) {
  PlayLobbySound(SoundEffectDreb::C);
  EventManager::Call(E_SimpleTips{std::move(reason)});
}

}  // namespace

FATHOM_REGISTER(AdsRewardBase);

void AdsRewardBase::Describe(Schema<AdsRewardBase>& schema) {
  schema.Field("TimeText", &AdsRewardBase::TimeText);
  schema.Field("RemainGetTime", &AdsRewardBase::RemainGetTime);
  schema.Field("reRemainGetObj", &AdsRewardBase::reRemainGetObj);
  schema.Field("RewardNum", &AdsRewardBase::RewardNum);
  schema.Field("Ads", &AdsRewardBase::Ads);
  schema.Operation("OpenPanelClick", &AdsRewardBase::OpenPanelClick);
}

void AdsRewardBase::DataRefresh() {
  if (!Ads) Ads = AdsReward::Instance();
  if (!Ads) return;  // the lobby refreshes again once it has been shown
  // A full second on the timer makes the next frame write the countdown at once.
  Timer = 1;
  const std::shared_ptr<cGameSaveData> save = SaveLoadData::LiveSave();
  adRewardData = save ? save->kAdvaseRawardSave : nullptr;
  if (!adRewardData) return Log::Error("广告奖励存储数据为空");

  CheckSetCurrReward();
  RemainGetTime->SetText(ToText(SaturatingSub(Ads->MaxRewardTime, adRewardData->reciveTotalTimes)));
}

/// A reward that has no row of its own goes by the last one before it that has.
void AdsRewardBase::CheckSetCurrReward() {
  // With rows 1, 2 and 4 and two rewards taken, the third is wanted and row 2 is chosen. The
  // pointer goes into the popup's own table, so it must not outlive a change to that vector.
  adRewardInitData = nullptr;
  for (const AdsRewardInitData& row : Ads->AdsRewardUnit) {
    if (row.Index > SaturatingAdd(adRewardData->reciveTotalTimes, 1)) continue;
    if (!adRewardInitData || row.Index > adRewardInitData->Index) adRewardInitData = &row;
  }
}

bool AdsRewardBase::CheckTimes() const { return adRewardData && adRewardData->reciveTotalTimes < Ads->MaxRewardTime; }

std::int64_t AdsRewardBase::MyResidueTime() {
  if (!adRewardData) return kUnknownWait;
  if (adRewardData->StartCDTime <= 0) {
    adRewardData->StartCDTime = Now();
    return kUnknownWait;
  }
  if (adRewardData->ResetDataTime <= 0) adRewardData->ResetDataTime = TodayAt(Ads->ResetSaveDataTime);
  if (!adRewardInitData) return kUnknownWait;
  // A CDTime of 300 begun 120 seconds ago leaves 180, and once 300 have passed the result is zero
  // or less, which means ready.
  return adRewardInitData->CDTime - TimeSystemHelper::Get2DatesSenconds(adRewardData->StartCDTime, Now());
}

void AdsRewardBase::OnFrameUpdate() {
  if (!adRewardData) return TimeText->SetText("");
  Timer += Time::Delta();
  if (Timer >= 1) {
    Timer = 0;
    ShowCountdown();
  }
  SetInfo();
  CheckAndResetSaveData();
}

void AdsRewardBase::ShowCountdown() {
  if (!CheckTimes()) {
    const std::int64_t untilReset = TimeSystemHelper::Get2DatesSenconds(Now(), adRewardData->ResetDataTime);
    TimeText->SetText(untilReset > 0 ? Countdown(untilReset) : "");
    TimeText->GetObject().SetActive(true);
    return;
  }
  // The first asking may only start the cool-down, and then it takes a second to learn its length.
  const std::int64_t left = CheckCD() ? MyResidueTime() : 0;
  TimeText->SetText(Countdown(left));
  TimeText->GetObject().SetActive(left > 0);
}

void AdsRewardBase::SetInfo() {
  // Ready implies a row: without one MyResidueTime answers kUnknownWait, so the dereference below
  // can't meet a null.
  const bool ready = CheckTimes() && !CheckCD();
  reRemainGetObj->SetActive(ready);
  RewardNum->GetObject().SetActive(ready);
  if (ready) {
    RewardNum->SetText(fmt::format("x{}", adRewardInitData->RewardNum));
    TimeText->GetObject().SetActive(false);  // without waiting for the countdown's next second
  }

  const std::string_view picture = ready ? kReadyPicture : CheckTimes() ? kCoolingPicture : kUsedUpPicture;
  GetObject().Find<Image>()->SetSprite(SpriteNamed(picture));
}

/// After a long absence the reset catches up by one day a frame.
void AdsRewardBase::CheckAndResetSaveData() {
  if (!adRewardData) return Log::Error("数据为空");
  // First set at 10:00 with a reset hour of 3, the time is already past, so the record is reset
  // now and the next reset is tomorrow at 03:00.
  if (adRewardData->ResetDataTime <= 0) adRewardData->ResetDataTime = TodayAt(Ads->ResetSaveDataTime);
  if (Now() <= adRewardData->ResetDataTime) return;
  adRewardData->ResetDataTime += TimeSpan::kTicksPerDay;
  adRewardData->ResetData();
  // Must follow ResetData, since the row and the number left are worked out from the cleared
  // count.
  DataRefresh();
}

void AdsRewardBase::OpenPanelClick() {
  // Comes first because a missing record would otherwise read as used up, and a missing row as
  // cooling down.
  if (CheckNull()) return Log::Error("广告奖励存储数据为空");
  if (!CheckTimes()) return Refuse("今日次数已经用光了，明日再来吧。");
  if (CheckCD()) return Refuse("冷却时间尚未结束。");
  PlayLobbySound(SoundEffectDreb::A);
  Ads->OpenPanel(adRewardData, *adRewardInitData);
}

}  // namespace fathom
