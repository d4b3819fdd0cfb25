#pragma once

#include <string_view>
#include <vector>

#include "ui/framework/UISystemBase.h"

namespace fathom {

class Button;
class Text;
class Texture;
class UIUserDefinedBaseButton;
struct E_LoadedGameLevelSuccessful;
struct E_MainPlayerSkillUIOPInfo;

/// The action buttons of a run: rush, skill and map. Each fish's skill sets up the skill button, which then waits
/// either for a cool-down or for its power to fill.
class UIJoyOPButtons : public UISystemBase<UIJoyOPButtons> {
 public:
  static void Describe(Schema<UIJoyOPButtons>& schema);

  Ref<Object> MyRoot() const { return root_; }
  Ref<UIUserDefinedBaseButton> MyRushButton() const { return rushButton_; }
  /// Whether the rush button is held, or on a desktop either Shift key.
  bool PressDownOnMyButton() const;

  void SetSkillSectionActive(bool active);
  void CloseSkillSection() { SetSkillSectionActive(false); }
  void SetSkillInteractable(bool interactable);
  Ref<Texture> FindSkillSpriteICONByName(std::string_view name) const;
  void ChangeSkillICON(std::string_view name);

  // The power runs from 0 to 1. While it is active, the button can be pressed only when it is full.
  void SetSkillPowerActive(bool active);
  float CurrentSkillPowerPer() const { return power_; }
  bool CurrentSkillPowerFull() const;
  void SetSkillPowerPer(float power);
  void ChangeSkillPowerPer(float delta) { SetSkillPowerPer(power_ + delta); }
  void ClearSkillPowerPer() { SetSkillPowerPer(0.0f); }
  void AddjustCurrentSkillPowerPer() { power_ = Clamp01(power_); }
  void RefreshSkillPowerImagePer();

  // The cool-down, in seconds. A negative length means that there is none.
  void ActivateSingleSkillCold();
  void SetSkillTextActive(bool active);
  float SkillColdMaxLen() const { return coolDownLength_; }
  float SkillColdUseForCountingDown() const { return coolDownLeft_; }

  bool PressingDownImage() const { return skillIsHeld_; }
  /// Whether the skill is spent at the release, rather than at the press.
  bool IsHoldUsingType() const { return spentAtRelease_; }
  bool UseSkillEffectSection() const { return usesSkillEffect_; }

  void OnSkillImageDown();
  void OnSkillImageUp();
  void OnDownGUIDINGMap();

 private:
  void OnCreated() override;
  void OnLateFrameUpdate() override;

  void FindParts();
  void OnSceneLoaded(const E_LoadedGameLevelSuccessful& event);
  void ConfigureSkill(const E_MainPlayerSkillUIOPInfo& skill);
  void ResetSkillButton();
  void SpendSkill();
  void ShowCoolDown(float secondsLeft);
  void ShowRushEffects();

  Ref<Object> kDstEffectWhenRelease;
  Ref<Object> kDstEffectWhenPressed;
  bool bRushButtonUseEffect = true;
  std::vector<Ref<Texture>> kSkillSpriteICON;

  Ref<Object> root_;
  Ref<UIUserDefinedBaseButton> rushButton_;
  Ref<Object> kSkillSection;
  Ref<Object> kSkillPowerMask;
  Ref<Object> kSkillPowerImage;  // its vertical scale is the power
  Ref<Button> kSkillButttonForClickOrHold;
  Ref<Image> skillIcon_;
  Ref<Text> kSkillColdText;
  Ref<Object> kSkillButtonEffectSection;

  float power_ = 1.0f;
  float coolDownLeft_ = -1.0f;
  float coolDownLength_ = 3.0f;
  bool skillIsHeld_ = false;
  bool spentAtRelease_ = false;
  bool usesSkillEffect_ = false;
  TweenHandle powerFill_;
  TweenHandle coolDown_;
};

}  // namespace fathom
