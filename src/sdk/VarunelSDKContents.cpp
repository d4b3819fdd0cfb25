/*
 * Starts the publisher's SDK, runs the real-name check and routes advert and analytics requests to
 * it. The SDK's success callback stores the start-up result, and that stored result is what the
 * other methods test before they act. After it come the first analytics events and then the check,
 * whose outcome decides when the app's gate opens. Advert requests travel from AskForRewardAD as
 * an event to the handler set in OnCreated, and from there to ADSingleUnit, which the late update
 * drives.
 */
#include "sdk/VarunelSDKContents.h"

#include "app/ClientApp.h"
#include "app/save/SaveLoadData.h"
#include "foundation/utilities/TimeSystemHelper.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "sdk/UITextInfoShow.h"
#include "sdk/analytics/GameInit.h"

namespace fathom {
namespace {

// In seconds of real time.
constexpr float kLoadingTimeOut = 180;
constexpr float kTestLoadingTimeOut = 8;
constexpr float kCachingTimeOut = 12;

// Needs a live ClientApp, as the instance is used unchecked. Opening the gate twice changes
// nothing.
void OpenGate() { ClientApp::kInstance()->ifCertificationFinish = true; }

}  // namespace

std::string sTavoInitSuccessInfo::PrintInfo() const {
  return fmt::format("[DeviceID:{}][InstallID:{}][SsID:{}][UserUniqueID:{}]", DeviceID, InstallID, SsID, UserUniqueID);
}

FATHOM_REGISTER(VarunelSDKContents);

void VarunelSDKContents::Describe(Schema<VarunelSDKContents>& schema) {
  schema.Field("bUseThis", &VarunelSDKContents::bUseThis);
  schema.Field("kADID", &VarunelSDKContents::kADID);
  schema.Operation("CreateTestRewardAD", &VarunelSDKContents::CreateTestRewardAD);
}

void VarunelSDKContents::OnCreated() {
  PublishInstance();
  // With the switch off no SDK is looked up and no event handler is added, so startUp_ stays empty
  // and DataSubmit and the advert loop stay idle.
  if (!bUseThis) return OpenGate();

  sdk_ = GetObject().Find<TavoSDKCore>();
  sdk_->Init([self = Ref(this)](const TavoInitSuccessInfo& info) { self->InitSuccess(info); });
  IfOnDisable2ClearAllEvents = false;
  AddRegeistID([this](const E_VRLCreateAndPlayRewardAD& event) {
    // The event carries only the loading limit; the caching limit is supplied here.
    CreateAndPlayRewardADForLogic(event.kInvokeFun, event.kStatusObj, event.fTimeOutMaxLen, kCachingTimeOut);
  });
  AddRegeistID([this](const E_VRLDataSubmit& event) { DataSubmit(event.SubmitType, event.SubmitData); });
}

void VarunelSDKContents::OnLateFrameUpdate() {
  // The same real-time clock stamps new requests in CreateAndPlayRewardADForLogic; the two must
  // stay the same, or the time-outs would compare unrelated times.
  if (InitedSuccessfull()) ADSingleUnit::SLoopADSingleUnit(Time::Real());
}

void VarunelSDKContents::OnAppQuit() {
  const int64_t online =
      TimeSystemHelper::Get2DatesSenconds(TimeSystemHelper::GetCurrentNowDateTime(), SaveLoadData::GameStartTime());
  SubmitData data;
  data["onlinetime"] = ToInt(static_cast<double>(online));
  // Passes the usual start-up test, so a session in which the SDK never started reports no online
  // time.
  DataSubmit(SubmitType::Game_logout, data);
}

void VarunelSDKContents::InitSuccess(const TavoInitSuccessInfo& info) {
  Log::Warning("SDK init success~!");
  UITextInfoShow::Print("SDK Init Successfull:" + sTavoInitSuccessInfo{info}.PrintInfo());
  // Has to precede the calls below: SetTavoAppInitData and DataSubmit do nothing while startUp_ is
  // empty.
  startUp_ = info;
  SetTavoAppInitData();

  SubmitData data;
  data["initid"] = static_cast<int>(GameInit::OpenApp);
  data["initname"] = "游戲啓動";
  data["initresult"] = 0;
  DataSubmit(SubmitType::Game_init, data);
  DataSubmit(SubmitType::Game_login);
  CheckRealName();
}

void VarunelSDKContents::SetTavoAppInitData() {
  if (startUp_) sdk_->SetUserUniqueID(startUp_->DeviceID);
}

void VarunelSDKContents::CheckRealName() {
  sdk_->CheckDeviceRealName(
      [self = Ref(this)](bool isMan, bool realName) { self->RealNameSuccessInvoke(isMan, realName); },
      &RealNameFailInvoke);
}

// A player already verified passes at once. Otherwise the gate waits for the SDK's verification
// callback; a failure there is only logged and printed and doesn't open it. Both isMan and isAdult
// are merely printed.
void VarunelSDKContents::RealNameSuccessInvoke(bool isMan, bool realName) {
  UITextInfoShow::Print(fmt::format("realNameCheck: isMan {}, realName {}", ToText(isMan), ToText(realName)));
  if (realName) return OpenGate();

  sdk_->GlobalRealNameSuccessCallback = [](bool isAdult) {
    UITextInfoShow::Print("RealNameVerified onSuc isAdult:" + ToText(isAdult));
    OpenGate();
  };
  sdk_->GlobalRealNameFailCallback = [](int errorNumber, const std::string& message) {
    const std::string line = fmt::format("RealNameVerified OnFail:{},errMsg:{}", errorNumber, message);
    Log::Info("{}", line);
    UITextInfoShow::Print(line);
  };
}

void VarunelSDKContents::RealNameFailInvoke(int errorCode, const std::string& errorMsg) {
  UITextInfoShow::Print(fmt::format("realNameError: errorCode {}, errorMsg {}", errorCode, errorMsg));
  OpenGate();  // a check that can't be made doesn't lock the player out
}

void VarunelSDKContents::AskForRewardAD(Owner owner, std::function<void(bool rewarded)> answer) {
  // The owner is tested when the answer arrives, not when the request is made, since an advert can
  // outlast the screen that asked for it.
  const ADCallback callback = [owner, answer](const std::any&, bool rewarded, TavoBaseAd*) {
    if (owner.IsAlive()) answer(rewarded);
  };
  if (!skInstance() || !skInstance()->bUseThis) return RewardADSuccessful(callback);
  EventManager::Call(E_VRLCreateAndPlayRewardAD{.kInvokeFun = callback, .fTimeOutMaxLen = kLoadingTimeOut});
}

bool VarunelSDKContents::CreateAndPlayRewardADForLogic(ADCallback callback, std::any status, float loadingTimeOut,
                                                       float cachingTimeOut) {
  cUserAdCallerInfo caller{std::move(status), std::move(callback)};
  // A request before the SDK's start is refused at once, which also guards the start-up result
  // that ADSingleUnit::Create reads.
  if (!InitedSuccessfull()) {
    caller.CallInvoke(false);
    return false;
  }
  return ADSingleUnit::SCreateSingleAD<TavoAbsRewardVideoAd>(std::move(caller), kADID, Time::Real(), loadingTimeOut,
                                                             cachingTimeOut) != nullptr;
}

void VarunelSDKContents::RewardADSuccessful(const ADCallback& callback) {
  if (callback) callback({}, true, nullptr);
}

void VarunelSDKContents::CreateTestRewardAD() {
  if (!InitedSuccessfull()) return;
  ++sssiCounter;
  const auto print = [self = Ref(this)](const std::any&, bool, TavoBaseAd*) {
    // Reads the counter when the answer comes: two requests made before either answer both print
    // 2.
    UITextInfoShow::Print("Call:" + ToText(self->sssiCounter));
  };
  CreateAndPlayRewardADForLogic(print, {}, kTestLoadingTimeOut, kCachingTimeOut);
}

}  // namespace fathom
