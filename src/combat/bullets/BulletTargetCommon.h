#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

class BulletsBase;
class RoleEatAttackLogic;
struct E_BulletHitTarget;

/// Something that hears when a bullet hits it. It must sit on the same object as the collider that bullets meet.
class BulletTargetBase : public EventRegeisterWrapMono<BulletTargetBase> {
 public:
  int MyGBSID() const { return GetObject().Id(); }

  /// Whether the hit counted.
  virtual bool OnHitByBullet(Ref<BulletsBase> bullet);

  template <class T>
  Ref<T> ConvertSelf2T() {
    return dynamic_cast<T*>(this);
  }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  /// One handler serves every target, for as long as the bus lives.
  static void SRegeistBulletEvent();
  static void SOnBulletAttackTargetEvent(const E_BulletHitTarget& hit);
};

/// The hit box of a fish. A bullet that another fish has signed lands as one bite of that fish.
class BulletTargetCommon : public BulletTargetBase {
 public:
  bool OnHitByBullet(Ref<BulletsBase> bullet) override;

 protected:
  void OnCreated() override;

 private:
  Ref<RoleEatAttackLogic> MyRoleEatAttackLogic;
};

class BulletTargetEnemy final : public BulletTargetCommon {};
class BulletTargetMain final : public BulletTargetCommon {};

}  // namespace fathom
