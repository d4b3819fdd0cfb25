/*
 * Imitates the advert SDK locally, putting its start-up, verification and loading answers off to
 * the next frame so that none runs inside the call that asked. A loaded advert waits for
 * ShowRewardAd, which hands it to the component, and showing_ then holds it while it plays.
 * Running out, skipping and disposal all end in Dismiss, which empties showing_ before any closing
 * handler is called. The handlers must be set beforehand, since calling an empty std::function
 * throws.
 */
#include "sdk/publisher/LocalSDK.h"

#include <utility>

#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Slider.h"

namespace fathom {

class LocalSDK::Advert final : public TavoAbsRewardVideoAd, public std::enable_shared_from_this<Advert> {
 public:
  explicit Advert(Ref<LocalSDK> sdk) : sdk_(sdk) {}

  void LoadRewardAd(const TavoRewardVideoAdRequestParams& request) override {
    request_ = request;
    // The captured pointer keeps the advert alive until the next frame, even if its caller has
    // dropped it.
    sdk_->NextFrame([self = shared_from_this()] {
      self->OnRewardAdLoaded();
      self->OnRewardAdCached();
    });
  }

  void ShowRewardAd() override {
    sdk_->NextFrame([self = shared_from_this()] { self->sdk_->Show(self); });
  }

  void Dispose() override {
    disposed_ = true;
    // Only the advert on screen may take the placeholder down. Disposing of a waiting one leaves
    // the other's playback alone.
    if (sdk_ && sdk_->showing_.get() == this) sdk_->Dismiss();
  }

  bool IsDisposed() const { return disposed_; }
  const TavoRewardVideoAdRequestParams& Request() const { return request_; }

 private:
  Ref<LocalSDK> sdk_;
  TavoRewardVideoAdRequestParams request_;
  bool disposed_ = false;
};

FATHOM_REGISTER(LocalSDK);

void LocalSDK::Describe(Schema<LocalSDK>& schema) {
  schema.Field("placeholder", &LocalSDK::placeholder_);
  schema.Field("countdown", &LocalSDK::countdown_);
  schema.Field("progress", &LocalSDK::progress_);
  schema.Field("advertLength", &LocalSDK::advertLength_);
  schema.Operation("OnClickSkip", &LocalSDK::OnClickSkip);
}

void LocalSDK::Init(std::function<void(const TavoInitSuccessInfo&)> onStarted) {
  NextFrame([onStarted] { onStarted({"local-device", "local-install", "local-session", "local-player"}); });
}

void LocalSDK::SetUserUniqueID(const std::string& id) { Log::Info("analytics: user {}", id); }

void LocalSDK::SetHeaderInfo(const OrderedMap<std::string, int>& header) {
  for (const auto& [key, value] : header) Log::Info("analytics: {} {}", key, value);
}

void LocalSDK::OnEventLogin(const std::string&, bool isSuccess) { Log::Info("analytics: login {}", ToText(isSuccess)); }

void LocalSDK::CheckDeviceRealName(RealNameAnswer onSuccess, RealNameError) {
  NextFrame([onSuccess] { onSuccess(true, true); });
}

std::shared_ptr<TavoAbsRewardVideoAd> LocalSDK::CreateRewardVideoAd() { return std::make_shared<Advert>(this); }

void LocalSDK::NextFrame(std::function<void()> callback) { After(0, std::move(callback)).RealTime(); }

void LocalSDK::Show(std::shared_ptr<Advert> advert) {
  // An advert may be disposed of between ShowRewardAd and this frame.
  if (advert->IsDisposed()) return;
  if (showing_) return advert->OnVideoError_Interaction();
  showing_ = std::move(advert);
  placeholder_->SetActive(true);
  ShowProgress(0);
  // The value runs from 0 to the length in that many seconds, and must be linear to stand for the
  // seconds played.
  playback_ = Tween::Number(this, 0, advertLength_, advertLength_, [this](float seconds) { ShowProgress(seconds); })
                  .Eased(Ease::Linear)
                  .RealTime()
                  .OnComplete(this, [this] { OnWatched(); });
  showing_->OnAdShow_Interaction();
}

void LocalSDK::ShowProgress(float seconds) {
  // Rounded up, so 0 appears only at the end: with a length of 3, half a second in shows 3 and a
  // bar at one sixth.
  countdown_->SetText(ToText(CeilToInt(advertLength_ - seconds)));
  progress_->SetValue(seconds / advertLength_);
}

void LocalSDK::OnWatched() {
  const std::shared_ptr<Advert> advert = Dismiss();
  // The verdict comes first: any of the three ends the request.
  advert->OnRewardAdVerify_Interaction(true, advert->Request().rewardAmount, advert->Request().rewardName);
  advert->Android_OnVideoComplete_Interaction();
  advert->OnAdClose_Interaction();
}

void LocalSDK::OnClickSkip() {
  const std::shared_ptr<Advert> advert = Dismiss();
  // With nothing on screen there is nothing to skip. A skipped advert gets no verdict.
  if (!advert) return;
  advert->Android_OnSkippedVideo_Interaction();
  advert->OnAdClose_Interaction();
}

std::shared_ptr<LocalSDK::Advert> LocalSDK::Dismiss() {
  // Were the playback to run on after a skip, OnWatched would have no advert to report to.
  playback_.Kill();
  placeholder_->SetActive(false);
  return std::exchange(showing_, nullptr);
}

}  // namespace fathom
