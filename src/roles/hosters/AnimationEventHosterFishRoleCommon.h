#pragma once

#include <string_view>

#include "foundation/events/EventOwners.h"

namespace fathom {

class AIControllerBridge;
class AnimatorHelper;
class BulletCreaterCommon;
class GBOpenCloseAssistant;
class Node;
class RoleEatAttackLogic;

/// A component beside an animator that answers the events of its clips.
class AnimationEventHosterBase : public EventRegeisterWrapMono<AnimationEventHosterBase> {};

/// Sits on a fish's model, and turns the events of its clips into deeds: a bite at the right moment, a bullet from the
/// mouth, a part shown or hidden.
class AnimationEventHosterFishRoleCommon : public AnimationEventHosterBase {
 public:
  static void Describe(Schema<AnimationEventHosterFishRoleCommon>& schema);

  virtual void OnNormalAttackTriggered();
  virtual void OnBulletAttackTriggered();
  virtual void EF_OpenGB(std::string_view name) { SwitchPart("EF_OpenGB", name, true); }
  virtual void EF_CloseGB(std::string_view name) { SwitchPart("EF_CloseGB", name, false); }
  void EF_TriggerNAttNextUpdate();
  /// A bite that swallows what is edible (mode 0), or anything at all (mode 1).
  void EF_AttackAtOnce(int mode);

  virtual Vec3 MyBulletBornPosition() const;
  virtual Vec3 MyBulletDir();
  /// What a bullet is to follow.
  virtual Ref<Object> LockedBulletTarget() { return nullptr; }
  /// What a bullet that follows nothing is aimed at.
  virtual Ref<Object> NormalBulletTarget() const { return nullptr; }

 protected:
  void OnCreated() override;

  /// The fish's root.
  Object& Role() const;

  Ref<RoleEatAttackLogic> MyRoleEatAttackLogic;
  Ref<AnimatorHelper> MyAnimatorHelper;
  bool bLastTimeNormalAttackSuccessfullFlag = false;
  bool bBulletLockTarget = false;

 private:
  /// A clip that shows or hides a part names one that the fish's GBOpenCloseAssistant holds.
  static void CheckPartName(const AnimationEventHosterFishRoleCommon& self, const Node& name);
  void SwitchPart(std::string_view event, std::string_view name, bool open);

  Ref<Object> kBulletBornPosition;
  Ref<Object> kBulletDir;
  bool bBulletLockTargetDir = true;  // aim at the target, when there is one

  Ref<BulletCreaterCommon> MyBulletCreaterCommon;
  Ref<GBOpenCloseAssistant> MyGBOpenCloseAssistant;
};

/// An enemy shoots at whatever its AI means to attack.
class AnimationEventHosterFishRoleEnemy final : public AnimationEventHosterFishRoleCommon {
 public:
  Ref<Object> LockedBulletTarget() override { return bBulletLockTarget ? NormalBulletTarget() : nullptr; }
  Ref<Object> NormalBulletTarget() const override;

 private:
  void OnCreated() override;

  Ref<AIControllerBridge> MyAIControllerBridge;
};

}  // namespace fathom
