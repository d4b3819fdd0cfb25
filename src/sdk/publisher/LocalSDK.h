#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/TweenHandle.h"
#include "sdk/publisher/TavoSDKCore.h"

namespace fathom {

class Slider;
class Text;

/// Stands in for the publisher's SDK, with no network and no question to the player. It starts, answers "verified",
/// writes analytics to the log, and for an advert shows a placeholder that can be watched or skipped.
class LocalSDK : public Component, public TavoSDKCore {
 public:
  static void Describe(Schema<LocalSDK>& schema);

  void Init(std::function<void(const TavoInitSuccessInfo&)> onStarted) override;
  void SetUserUniqueID(const std::string& id) override;
  void SetHeaderInfo(const OrderedMap<std::string, int>& header) override;
  void OnEventLogin(const std::string& method, bool isSuccess) override;
  void CheckDeviceRealName(RealNameAnswer onSuccess, RealNameError onFail) override;
  std::shared_ptr<TavoAbsRewardVideoAd> CreateRewardVideoAd() override;

 private:
  class Advert;

  void NextFrame(std::function<void()> callback);
  void Show(std::shared_ptr<Advert> advert);
  void ShowProgress(float seconds);
  void OnWatched();
  void OnClickSkip();
  /// Takes the placeholder down, and gives the advert that it stood for.
  std::shared_ptr<Advert> Dismiss();

  Ref<Object> placeholder_;
  Ref<Text> countdown_;
  Ref<Slider> progress_;
  float advertLength_ = 3;  // seconds of real time: the game may be paused

  std::shared_ptr<Advert> showing_;
  TweenHandle playback_;
};

}  // namespace fathom
