#pragma once

#include "platform/scene/Component.h"

namespace fathom {

class Image;
class SoulAwardPreview;
class Text;
struct SoulPowerStageUnit;
struct SoulStageAwardUnit;

/// The popup in which a stage's award is taken. Its first page shows what the stage gives, and its second what was
/// received; an egg goes to the egg-opening screen instead. Only the first award is shown, but all are paid.
class UISoulRewardInfomation : public Component {
 public:
  static void Describe(Schema<UISoulRewardInfomation>& schema);

  /// It stays hidden for a stage whose first award can't be shown.
  void OpenUISoulRewardPanel(const SoulPowerStageUnit* stage);
  void OnClickContine();
  void OnClickClose() { GetObject().SetActive(false); }

 private:
  void OnCreated() override { OnClickClose(); }
  void OnDisabled() override;

  void ShowReceived(const SoulStageAwardUnit& award);
  void ShowReceivedCard(const SoulStageAwardUnit& award);

  Ref<Object> FristBG;
  Ref<Text> soulValueText;
  Ref<SoulAwardPreview> preview_;
  Ref<Object> systemUnLockBG;
  Ref<Text> systemUnLockText;
  Ref<Object> valueBg;
  Ref<Text> valueUpText;

  Ref<Object> secondBG;
  Ref<Object> cradObj;
  Ref<SoulAwardPreview> awardCard_;
  Ref<Image> AwardcardQuality;
  Ref<Text> AwardCardName;
  Ref<Text> AwardCardNum;
  Ref<Object> CoinObj;
  Ref<Text> jingjinNum;

  const SoulPowerStageUnit* soulPowerStageUnit = nullptr;
  const SoulStageAwardUnit* CurrentAward = nullptr;  // none once it is taken
};

}  // namespace fathom
