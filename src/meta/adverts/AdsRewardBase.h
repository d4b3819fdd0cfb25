#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/Component.h"

namespace fathom {

class AdsReward;
class AdvaseRawardSave;
class Text;
struct AdsRewardInitData;

/// The lobby's button for advert gold. It shows whether a reward is ready, cooling down or used up for the day, and
/// it is what starts each new day.
class AdsRewardBase : public Component {
 public:
  static void Describe(Schema<AdsRewardBase>& schema);

  void DataRefresh();
  void OpenPanelClick();

  /// Seconds until the next reward. Asking starts the day's first cool-down, and sets the first reset.
  std::int64_t MyResidueTime();

  /// Whether a reward is left today.
  bool CheckTimes() const;
  bool CheckCD() { return MyResidueTime() > 0; }
  bool CheckNull() const { return !adRewardData || !adRewardInitData; }

  void SetInfo();
  void CheckSetCurrReward();
  void CheckAndResetSaveData();

 private:
  void OnFrameUpdate() override;

  void ShowCountdown();

  Ref<Text> TimeText;
  Ref<Text> RemainGetTime;     // rewards left today
  Ref<Object> reRemainGetObj;  // the mark of a reward that is ready
  Ref<Text> RewardNum;
  Ref<AdsReward> Ads;

  float Timer = 1;  // seconds since the countdown was last written
  std::shared_ptr<AdvaseRawardSave> adRewardData;
  const AdsRewardInitData* adRewardInitData = nullptr;  // in the popup's table
};

}  // namespace fathom
