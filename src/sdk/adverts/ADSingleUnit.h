#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/core/Enum.h"
#include "sdk/publisher/TavoSDKCore.h"

namespace fathom {

FATHOM_ENUM(ADSubmitType, Request, Send, Button_Show, Button_Click, Show, Show_end);

/// Gets the caller's status object back, whether the reward was earned, and the SDK's advert if there was one.
using ADCallback = std::function<void(const std::any& status, bool rewarded, TavoBaseAd* advert)>;

/// Who asked for an advert.
struct cUserAdCallerInfo {
  /// Does nothing without a handler.
  void CallInvoke(bool result);

  std::any kStatusObj;
  ADCallback kCallerInvok;
  std::shared_ptr<TavoBaseAd> ADOb;  // while the request is pending
};

/// A report on one advert. It goes no further than the debug console.
struct cUserAdDataSubmit {
  std::string ToShowValueString() const;

  std::string ad_type = "激励广告";
  std::string rit_id;
  std::string ad_code = "200";
  std::string result;
  std::string ad_position = "道具_关卡复活";
  std::string ad_position_type = "道具";
  std::string rit_scene = "0";
  std::string rit_scene_describe;
};

/// One request for a rewarded advert, from loading through playing to the one answer that its caller gets. The SDK's
/// callbacks only take note; the answer comes from the loop. Times are seconds of real time since start-up.
class ADSingleUnit : public std::enable_shared_from_this<ADSingleUnit> {
 public:
  enum class AD_STATUS {
    AD_STATUS_NOT_LOADED,
    AD_STATUS_LOADING,
    AD_STATUS_CACHING,
    AD_STATUS_CACHED,
    AD_STATUS_PLAYING,
    AD_STATUS_FINISHED,
  };

  /// Null when no request could be made; the caller has then been answered with false.
  template <class Advert>
  requires std::is_same_v<Advert, TavoAbsRewardVideoAd>
  static std::shared_ptr<ADSingleUnit> SCreateSingleAD(cUserAdCallerInfo caller, const std::string& unitId, double now,
                                                       float loadingTimeOut, float cachingTimeOut) {
    return Create(std::move(caller), unitId, now, loadingTimeOut + cachingTimeOut);
  }

  /// Answers, releases and drops the requests that have finished or timed out.
  static void SLoopADSingleUnit(double now);

  /// The first pending request for that advert, or null.
  static std::shared_ptr<ADSingleUnit> SFindADCallerInfo(const TavoBaseAd* advert);
  static bool SIfADSValid(const ADSingleUnit* unit) { return unit && !unit->Cleared; }
  static void ADDataSubmit(ADSubmitType kind, const cUserAdDataSubmit& report);

  bool TimeOut(double now) const;
  bool NeedDeleteByStatus() const { return MyAdStatus == AD_STATUS::AD_STATUS_FINISHED; }

  /// Answers the caller, the first time only.
  void CallInvoke();
  /// Releases the SDK's advert, the first time only.
  void ClearSelf();
  /// Shows an advert that is waiting in the cache.
  void ShowAD();

  template <class Advert>
  Advert* Convert2UsedAD() const {
    return dynamic_cast<Advert*>(MyADObjSrc.get());
  }

 private:
  static std::shared_ptr<ADSingleUnit> Create(cUserAdCallerInfo caller, const std::string& unitId, double now,
                                              float timeOut);

  void Listen(TavoAbsRewardVideoAd& advert, const cUserAdDataSubmit& firstReport);
  void Play();

  static constexpr float TimeMaxLoadLength = 8;  // whatever loading time the caller asked for

  std::shared_ptr<TavoBaseAd> MyADObjSrc;
  AD_STATUS MyAdStatus = AD_STATUS::AD_STATUS_NOT_LOADED;
  bool RewardValid = false;
  double StartTimeStamp = -1;
  float TimeMaxLength = 20;
  cUserAdCallerInfo MyInvoker;
  bool Cleared = false;
};

}  // namespace fathom
