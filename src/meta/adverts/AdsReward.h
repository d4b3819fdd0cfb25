#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

class AdvaseRawardSave;
class Text;
class Toggle;

/// One of the day's advert rewards.
struct AdsRewardInitData {
  static void Describe(Schema<AdsRewardInitData>& schema);

  int Index = 0;            // its number within the day, from 1
  int RewardNum = 0;        // gold
  std::int64_t CDTime = 0;  // seconds to wait for it after the one before
};

/// The popup that trades an advert for gold, and the table of what each of the day's adverts pays.
/// The gold has to be claimed: closing the popup after the advert pays nothing and counts nothing.
class AdsReward : public EventRegeisterWrapMono<AdsReward>, public Singleton<AdsReward> {
 public:
  static void Describe(Schema<AdsReward>& schema);

  void OpenPanel(std::shared_ptr<AdvaseRawardSave> record, const AdsRewardInitData& row);
  void ClosePanel();

  void AdsClick();
  void GetRewardClick();
  void OnValueChange();

  /// Goes back from the claim button to the advert button.
  void ResetObj() { ShowClaim(false); }
  bool CheckNull() const { return !adSavedData || !adInitData; }

  std::vector<AdsRewardInitData> AdsRewardUnit;
  int MaxRewardTime = 5;         // rewards a day
  double ResetSaveDataTime = 3;  // the hour at which a new day begins

 private:
  void OnCreated() override;

  void AdsResultInvoke(bool rewarded);
  void ShowClaim(bool claim);
  void Hide();

  Ref<Object> panelObj;
  Ref<Text> TimeText;  // rewards left today
  Ref<Text> RewardNum;
  Ref<Toggle> AutoPlayToggle;
  Ref<Object> AdsObj;
  Ref<Object> RewardObj;

  std::shared_ptr<AdvaseRawardSave> adSavedData;
  std::optional<AdsRewardInitData> adInitData;
};

}  // namespace fathom
