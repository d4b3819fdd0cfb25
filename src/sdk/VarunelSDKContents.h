#pragma once

#include <optional>
#include <string>

#include "app/events/SdkEvents.h"
#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/Owner.h"
#include "sdk/adverts/ADSingleUnit.h"
#include "sdk/publisher/TavoSDKCore.h"

namespace fathom {

/// A printable copy of the SDK's start-up result.
struct sTavoInitSuccessInfo : TavoInitSuccessInfo {
  std::string PrintInfo() const;
};

/// The game's one door to the publisher's SDK. It starts the SDK, holds the app's start-up until the real-name check
/// has an answer, and passes on analytics and requests for adverts. With the SDK switched off, the gate opens at once.
class VarunelSDKContents : public EventIDDestroierAndRecorder, public Singleton<VarunelSDKContents> {
 public:
  using SubmitData = decltype(E_VRLDataSubmit::SubmitData);

  static void Describe(Schema<VarunelSDKContents>& schema);

  static Ref<VarunelSDKContents> skInstance() { return kInstance(); }

  /// What an advert button does, whether the SDK is on or off. `answer` hears exactly once whether the reward was
  /// earned, unless its owner is gone by then. It may hear it before this returns.
  static void AskForRewardAD(Owner owner, std::function<void(bool rewarded)> answer);

  bool InitedSuccessfull() const { return startUp_.has_value(); }
  const std::optional<TavoInitSuccessInfo>& MyTavoInitSuccessInfo() const { return startUp_; }
  TavoSDKCore& SDK() const { return *sdk_; }

  /// True when a request is under way. Otherwise the callback has already been answered with false.
  bool CreateAndPlayRewardADForLogic(ADCallback callback, std::any status, float loadingTimeOut, float cachingTimeOut);
  /// Takes the place of an advert while the SDK is off: it answers at once, with success.
  static void RewardADSuccessful(const ADCallback& callback);
  void CreateTestRewardAD();

  /// Does nothing until the SDK has started.
  void DataSubmit(SubmitType kind, const SubmitData& data = {});
  /// Counts this launch, and sends the launch statistics.
  void SendSelfSunmit_Start();

  bool bUseThis = false;

 private:
  void OnCreated() override;
  void OnLateFrameUpdate() override;
  void OnAppQuit() override;

  void InitSuccess(const TavoInitSuccessInfo& info);
  void SetTavoAppInitData();
  void CheckRealName();
  void RealNameSuccessInvoke(bool isMan, bool realName);
  static void RealNameFailInvoke(int errorCode, const std::string& errorMsg);

  std::string kADID;

  Ref<TavoSDKCore> sdk_;
  std::optional<TavoInitSuccessInfo> startUp_;
  int sssiCounter = 0;
};

}  // namespace fathom
