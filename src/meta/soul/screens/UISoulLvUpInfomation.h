#pragma once

#include "ui/framework/UISystemBase.h"

namespace fathom {

class SoulLevelUnlocks;
class Text;
struct SoulPowerLevelUnit;

/// The window that follows the ring's level-up: the new soul level, and what it opens.
class UISoulLvUpInfomation : public UISystemBase<UISoulLvUpInfomation> {
 public:
  static void Describe(Schema<UISoulLvUpInfomation>& schema);

  void OpenSoulLevelUpPanel(const SoulPowerLevelUnit& level);
  void OnClickClose() { CloseSelf(); }

 private:
  void OnCreated() override;

  Ref<Text> lvText;
  Ref<Text> soulValueText;
  Ref<SoulLevelUnlocks> unlocks_;
};

}  // namespace fathom
