/*
 * Carries one reward advert from request to answer. Create makes the SDK's advert, attaches the
 * callbacks and starts loading; the callbacks then only change the status, note the reward and
 * send reports. SLoopADSingleUnit, called regularly with the current time, gives the caller its
 * answer once a request has timed out or its status calls for removal, and then disposes of the
 * advert. The shared list of pending requests owns them, while the callbacks hold weak references,
 * so a late SDK call can't revive an ended request.
 */
#include "sdk/adverts/ADSingleUnit.h"

#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Owner.h"
#include "platform/core/Text.h"
#include "sdk/UITextInfoShow.h"
#include "sdk/VarunelSDKContents.h"

namespace fathom {
namespace {

using enum ADSingleUnit::AD_STATUS;

struct PendingAdverts {
  std::vector<std::shared_ptr<ADSingleUnit>> skAllAD;  // in the order made
};

/// The request that an SDK callback is for; null, with a line on the console, when it has ended meanwhile.
std::shared_ptr<ADSingleUnit> StillPending(const std::weak_ptr<ADSingleUnit>& request, std::string_view callback) {
  // The returned pointer keeps the request alive until the callback that asked for it is done.
  std::shared_ptr<ADSingleUnit> unit = request.lock();
  if (ADSingleUnit::SIfADSValid(unit.get())) return unit;
  UITextInfoShow::Print(fmt::format("SIfADSValid {}", callback));
  return nullptr;
}

}  // namespace

// The advert is lent to the callback as a raw pointer, and this reference to it is dropped only
// after the call.
void cUserAdCallerInfo::CallInvoke(bool result) {
  if (!kCallerInvok) return;
  kCallerInvok(kStatusObj, result, ADOb.get());
  ADOb = nullptr;
}

std::string cUserAdDataSubmit::ToShowValueString() const {
  return fmt::format("ad_type: {}  rit_id: {} ad_code: {} result: {} ad_position: {} ad_position_type: {} ", ad_type,
                     rit_id, ad_code, result, ad_position, ad_position_type);
}

std::shared_ptr<ADSingleUnit> ADSingleUnit::Create(cUserAdCallerInfo caller, const std::string& unitId, double now,
                                                   float timeOut) {
  // A caller that already holds an advert is refused like an empty unit id: it hears false, and no
  // request is made.
  if (unitId.empty() || caller.ADOb) {
    caller.CallInvoke(false);
    return nullptr;
  }
  const VarunelSDKContents& bridge = *VarunelSDKContents::skInstance();
  const std::shared_ptr<TavoAbsRewardVideoAd> advert = bridge.SDK().CreateRewardVideoAd();
  const cUserAdDataSubmit report{.rit_id = unitId};
  // Sent before the null test, so an advert that can't be created still counts as requested.
  ADDataSubmit(ADSubmitType::Request, report);
  if (!advert) {
    UITextInfoShow::Print("CreateRewardVideoAd 失败");
    caller.CallInvoke(false);
    return nullptr;
  }

  const auto unit = std::make_shared<ADSingleUnit>();
  // Both references are set before the caller is moved: MyADObjSrc serves lookup and disposal, and
  // ADOb is what the caller's callback receives.
  unit->MyADObjSrc = caller.ADOb = advert;
  unit->TimeMaxLength = timeOut;
  unit->MyInvoker = std::move(caller);
  // The callbacks are attached before loading begins, so none can be missed. The unit must already
  // belong to a shared pointer, because Listen calls weak_from_this.
  unit->Listen(*advert, report);
  advert->LoadRewardAd({.android_AdId = unitId,
                        .ios_AdId = unitId,
                        .userID = bridge.MyTavoInitSuccessInfo().value().DeviceID,
                        .rewardName = "金钱",
                        .rewardAmount = 1,
                        .mediaExtra = "yyyy"});
  unit->MyAdStatus = AD_STATUS_LOADING;
  unit->StartTimeStamp = now;
  UITextInfoShow::Print("开始加载广告");
  // From here the list keeps the request alive; until now only the local pointer did.
  Global<PendingAdverts>().skAllAD.push_back(unit);
  return unit;
}

void ADSingleUnit::Listen(TavoAbsRewardVideoAd& advert, const cUserAdDataSubmit& firstReport) {
  // The SDK may call long after the request has ended and gone.
  const std::weak_ptr<ADSingleUnit> request = weak_from_this();
  // Shared by the callbacks, so a code or result written by one appears in the reports that later
  // ones send.
  const auto report = std::make_shared<cUserAdDataSubmit>(firstReport);

  advert.OnLoadError = [=](int code, const std::string&) {
    const auto unit = StillPending(request, "OnLoadError");
    if (!unit) return;
    UITextInfoShow::Print("OnLoadError 失败");
    unit->MyAdStatus = AD_STATUS_FINISHED;
    report->ad_code = ToText(code);
    report->result = "失败";
    ADDataSubmit(ADSubmitType::Send, *report);
  };
  advert.OnRewardAdLoaded = [=] {
    const auto unit = StillPending(request, "OnRewardAdLoaded");
    if (!unit) return;
    UITextInfoShow::Print("OnRewardAdLoaded ");
    // Leaving the loading status also switches TimeOut from the loading limit to TimeMaxLength.
    unit->MyAdStatus = AD_STATUS_CACHING;
  };
  advert.OnRewardAdVerify_Interaction = [=](bool valid, float, const std::string&) {
    const auto unit = StillPending(request, "OnRewardAdVerify_Interaction");
    if (!unit) return;
    UITextInfoShow::Print("OnRewardAdVerify_Interaction：" + ToText(valid));
    // This is the value the caller will hear; closing the advert or finishing the video doesn't
    // set it.
    unit->RewardValid = valid;
    unit->MyAdStatus = AD_STATUS_FINISHED;
  };

  // Builds a callback without arguments that checks the request, prints its name and then runs the
  // effect on the unit.
  const auto whilePending = [=](const char* callback, auto effect) {
    return [=] {
      const auto unit = StillPending(request, callback);
      if (!unit) return;
      UITextInfoShow::Print(callback);
      effect(*unit);
    };
  };
  advert.OnRewardAdCached = whilePending("OnRewardAdCached", [=](ADSingleUnit& unit) {
    // Plays as soon as the video is cached, going straight to the playing status.
    unit.Play();
    ADDataSubmit(ADSubmitType::Show, *report);
  });
  advert.OnAdShow_Interaction = whilePending("OnAdShow_Interaction", [](ADSingleUnit&) {});
  advert.OnAdClose_Interaction = whilePending("OnAdClose_Interaction", [=](ADSingleUnit& unit) {
    unit.MyAdStatus = AD_STATUS_FINISHED;
    ADDataSubmit(ADSubmitType::Button_Click, *report);
  });
  advert.OnAdClick_Interaction =
      whilePending("OnAdClick_Interaction", [=](ADSingleUnit&) { ADDataSubmit(ADSubmitType::Button_Click, *report); });
  advert.OnVideoError_Interaction =
      whilePending("OnVideoError_Interaction", [](ADSingleUnit& unit) { unit.MyAdStatus = AD_STATUS_FINISHED; });

  // How the video ended is reported even after the request has.
  const auto videoEnd = [=](const char* line, const char* result) {
    return [=] {
      UITextInfoShow::Print(line);
      if (const auto unit = request.lock()) unit->MyAdStatus = AD_STATUS_FINISHED;
      report->result = result;
      ADDataSubmit(ADSubmitType::Show_end, *report);
    };
  };
  advert.Android_OnSkippedVideo_Interaction = videoEnd("Android_OnSkippedVideo_Interaction：", "跳过");
  advert.Android_OnVideoComplete_Interaction = videoEnd("Android_OnVideoComplete_Interaction：", "成功");
}

void ADSingleUnit::SLoopADSingleUnit(double now) {
  // By index, and by copy: a caller's answer may make a new request.
  auto& pending = Global<PendingAdverts>().skAllAD;
  for (size_t i = 0; i < pending.size();) {
    const std::shared_ptr<ADSingleUnit> unit = pending[i];
    if (!unit->TimeOut(now) && !unit->NeedDeleteByStatus()) {
      ++i;
      continue;
    }
    // The answer comes before the disposal, so the advert passed to the caller is still usable
    // during its callback.
    unit->CallInvoke();
    unit->ClearSelf();
    // Erased by value, because the answer may have changed the list. The next unit moves into this
    // place, so the index stays.
    std::erase(pending, unit);
  }
}

std::shared_ptr<ADSingleUnit> ADSingleUnit::SFindADCallerInfo(const TavoBaseAd* advert) {
  for (const auto& unit : Global<PendingAdverts>().skAllAD) {
    // A null advert matches nothing, not even a unit without an advert.
    if (advert && unit->MyADObjSrc.get() == advert) return unit;
  }
  return nullptr;
}

void ADSingleUnit::ADDataSubmit(ADSubmitType kind, const cUserAdDataSubmit& report) {
  UITextInfoShow::Print(fmt::format("数据上报: submitType: {} data： {}", kind, report.ToShowValueString()));
  // Compares by the order of the enum: kinds after Show_end are printed like the others and also
  // logged.
  if (kind > ADSubmitType::Show_end) Log::Info("dont have this");
}

bool ADSingleUnit::TimeOut(double now) const {
  // Both limits count from the request, as the stamp isn't renewed after loading. The limit itself
  // is still in time: with a start at 100 and a limit of 12, 112 passes and 112.5 is too late.
  return now - StartTimeStamp > (MyAdStatus == AD_STATUS_LOADING ? TimeMaxLoadLength : TimeMaxLength);
}

// Empties MyInvoker before the call, so a second call, even from within the callback, finds
// nothing to answer.
void ADSingleUnit::CallInvoke() { std::exchange(MyInvoker, {}).CallInvoke(RewardValid); }

void ADSingleUnit::ClearSelf() {
  // The flag is set on the first call, so the advert is disposed of at most once.
  if (!std::exchange(Cleared, true) && MyADObjSrc) MyADObjSrc->Dispose();
}

void ADSingleUnit::ShowAD() {
  if (MyAdStatus == AD_STATUS_CACHED) Play();
}

void ADSingleUnit::Play() {
  // Set before the advert is shown, so that a callback fired during ShowRewardAd has the last word
  // on the status.
  MyAdStatus = AD_STATUS_PLAYING;
  Convert2UsedAD<TavoAbsRewardVideoAd>()->ShowRewardAd();
}

}  // namespace fathom
