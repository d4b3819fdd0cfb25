#pragma once

#include <string>
#include <unordered_set>

#include "foundation/events/EventOwners.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

class BulletsBase;
class RoleEatAttackLogic;

/// Fires bullets of one template, and knows which of those in flight are its own.
class BulletCreaterBase : public EventRegeisterWrapMono<BulletCreaterBase> {
 public:
  static void Describe(Schema<BulletCreaterBase>& schema);

  virtual const std::string& DstBulletPrefabName() const { return kBulletTarget; }
  /// What the bullets made from now on will follow.
  virtual Ref<Object> LockedBulletTarget() const { return lockedTarget_; }
  virtual void SetLockedBulletTarget(Ref<Object> target) { lockedTarget_ = target; }

  virtual bool CreateSingleBullet(Vec3 position, Vec3 direction);
  bool IfMyCreateBullet(int sid) const { return kMyCreatedBullets.contains(sid); }

 protected:
  /// False refuses the bullet.
  virtual bool OnCreatedSingleBullet(Ref<BulletsBase> bullet);
  void OnLateFrameUpdate() override { OnLoopDeleteMyCreatedBullets(); }

 private:
  void OnLoopDeleteMyCreatedBullets();

  std::string kBulletTarget;  // the template's name
  Ref<Object> lockedTarget_;
  std::unordered_set<int> kMyCreatedBullets;
};

/// On the root of a fish that shoots. It signs each bullet, so that a hit can count as this fish's bite.
class BulletCreaterCommon : public BulletCreaterBase {
 public:
  /// The signature, in a bullet's `StatusInfo`.
  struct cBulletCreaterCommon_BulletStatusInfo {
    int SIDOfBulletCreaterCommon = 0;

    Ref<BulletCreaterCommon> GetBulletCreaterCommon() const {
      return SFindBulletCreaterCommon(SIDOfBulletCreaterCommon);
    }
  };

  static const OrderedMap<int, Ref<BulletCreaterCommon>>& SGetAllAgents();
  static Ref<BulletCreaterCommon> SFindBulletCreaterCommon(int sid);

  const Ref<RoleEatAttackLogic>& MyRoleEatAttackLogic() const { return role_; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;
  bool OnCreatedSingleBullet(Ref<BulletsBase> bullet) override;

 private:
  void OnCreateBulletStatusInfo(BulletsBase& bullet) const;

  Ref<RoleEatAttackLogic> role_;
};

class BulletCreaterEnemy final : public BulletCreaterCommon {};
class BulletCreaterMain final : public BulletCreaterCommon {};

}  // namespace fathom
