#pragma once

// All that the game asks of the publisher's SDK. Every callback comes on the main thread, and never inside the call
// that asked for it.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/OrderedMap.h"

namespace fathom {

struct TavoInitSuccessInfo {
  std::string DeviceID;
  std::string InstallID;
  std::string SsID;
  std::string UserUniqueID;
};

struct TavoRewardVideoAdRequestParams {
  std::string android_AdId;
  std::string ios_AdId;
  bool isExpressAd = false;
  int videoPlayOrientation = 1;
  std::string userID;
  std::string rewardName;
  int rewardAmount = 0;
  std::string mediaExtra;
};

/// One advert of the SDK.
class TavoBaseAd {
 public:
  virtual ~TavoBaseAd() = default;

  virtual void Dispose() = 0;

  std::function<void(int code, const std::string& message)> OnLoadError;
};

/// A video that earns a reward. It is loaded, then cached, then shown.
class TavoAbsRewardVideoAd : public TavoBaseAd {
 public:
  virtual void LoadRewardAd(const TavoRewardVideoAdRequestParams& request) = 0;
  virtual void ShowRewardAd() = 0;

  std::function<void()> OnRewardAdLoaded;
  std::function<void()> OnRewardAdCached;
  std::function<void()> OnAdShow_Interaction;
  std::function<void()> OnAdClose_Interaction;
  std::function<void()> OnAdClick_Interaction;
  std::function<void()> OnVideoError_Interaction;
  std::function<void(bool valid, float amount, const std::string& name)> OnRewardAdVerify_Interaction;
  std::function<void()> Android_OnSkippedVideo_Interaction;
  std::function<void()> Android_OnVideoComplete_Interaction;
};

/// How the SDK tells the outcome of the verification that it runs with a user whose device isn't verified yet.
struct TavoAbsRealName {
  std::function<void(bool isAdult)> GlobalRealNameSuccessCallback;
  std::function<void(int errorNumber, const std::string& message)> GlobalRealNameFailCallback;
};

/// The SDK's start-up, analytics, real-name and advert services. A component beside the bridge implements them.
class TavoSDKCore : public TavoAbsRealName {
 public:
  using RealNameAnswer = std::function<void(bool isMan, bool realName)>;
  using RealNameError = std::function<void(int errorCode, const std::string& message)>;

  virtual ~TavoSDKCore() = default;

  /// Calls back once it has started. There is no word of a failure.
  virtual void Init(std::function<void(const TavoInitSuccessInfo&)> onStarted) = 0;

  virtual void SetUserUniqueID(const std::string& id) = 0;
  virtual void SetHeaderInfo(const OrderedMap<std::string, int>& header) = 0;
  virtual void OnEventLogin(const std::string& method, bool isSuccess) = 0;

  /// Calls back exactly one of the two.
  virtual void CheckDeviceRealName(RealNameAnswer onSuccess, RealNameError onFail) = 0;

  /// Null when there is no advert to be had.
  virtual std::shared_ptr<TavoAbsRewardVideoAd> CreateRewardVideoAd() = 0;
};

}  // namespace fathom
