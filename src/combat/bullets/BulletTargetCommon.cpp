/*
 * Turns bullet hits into bites. One handler on the event bus looks up the target by the id of the
 * object that was hit and passes it the bullet. A fish's target then finds the shooter through the
 * bullet's signature and has it perform a single attack, provided that both fish are in play. The
 * registry, the registration flag and the victim list are shared by all targets.
 */
#include "combat/bullets/BulletTargetCommon.h"

#include "app/events/CombatEvents.h"
#include "combat/bullets/BulletCreaterCommon.h"
#include "combat/bullets/BulletsBase.h"
#include "foundation/containers/SimpleObjectContainer.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {
namespace {

struct BulletTargets {
  SimpleObjectContainer<BulletTargetBase> skAllBulletTargetBase;
  bool sbRegeistedBulletEvent = false;
  RoleEatAttackLogic::List skRoleEatAttackLogicTempCache;
};

/// None for a bullet that no fish has signed, such as a gun's.
Ref<RoleEatAttackLogic> ShooterOf(const BulletsBase& bullet) {
  // The pointer form of any_cast yields null when StatusInfo is empty or holds another type, where
  // the reference form would throw.
  const auto* signature = std::any_cast<BulletCreaterCommon::cBulletCreaterCommon_BulletStatusInfo>(&bullet.StatusInfo);
  const Ref<BulletCreaterCommon> creator = signature ? signature->GetBulletCreaterCommon() : nullptr;
  return creator ? creator->MyRoleEatAttackLogic() : nullptr;
}

bool IsInPlay(const Ref<RoleEatAttackLogic>& role) { return role && !role->OutOfPlay(); }

}  // namespace

FATHOM_REGISTER(BulletTargetBase);
FATHOM_REGISTER(BulletTargetCommon);
FATHOM_REGISTER(BulletTargetEnemy);
FATHOM_REGISTER(BulletTargetMain);

void BulletTargetBase::OnCreated() {
  SRegeistBulletEvent();
  // Filed under the id of the object, not of the component, because the hit event carries the id
  // of the collider's object.
  Global<BulletTargets>().skAllBulletTargetBase.AddObject(this, MyGBSID());
}

void BulletTargetBase::OnDestroyed() {
  Global<BulletTargets>().skAllBulletTargetBase.RemoveObject(MyGBSID());
  EventRegeisterWrapMono::OnDestroyed();
}

void BulletTargetBase::SRegeistBulletEvent() {
  // Every target comes through here, but exchange returns the old flag, so only the first one
  // registers. A second handler would make each hit count twice.
  if (std::exchange(Global<BulletTargets>().sbRegeistedBulletEvent, true)) return;
  EventManager::Register<E_BulletHitTarget>(SOnBulletAttackTargetEvent);
}

void BulletTargetBase::SOnBulletAttackTargetEvent(const E_BulletHitTarget& hit) {
  const auto target = Global<BulletTargets>().skAllBulletTargetBase.FindObject(hit.iTargetBaseObjLocalSID);
  if (target) target->OnHitByBullet(hit.kSrcBullet);
}

bool BulletTargetBase::OnHitByBullet(Ref<BulletsBase> bullet) { return static_cast<bool>(bullet); }

void BulletTargetCommon::OnCreated() {
  BulletTargetBase::OnCreated();
  // Searched upwards, so the hit box can sit on a child of the fish.
  MyRoleEatAttackLogic = GetObject().FindAbove<RoleEatAttackLogic>();
}

bool BulletTargetCommon::OnHitByBullet(Ref<BulletsBase> bullet) {
  // The base check has to come first: it rejects a null bullet, which ShooterOf would dereference.
  if (!BulletTargetBase::OnHitByBullet(bullet) || !IsInPlay(MyRoleEatAttackLogic)) return false;
  const Ref<RoleEatAttackLogic> shooter = ShooterOf(*bullet);
  if (!IsInPlay(shooter)) return false;

  RoleEatAttackLogic::List& victim = Global<BulletTargets>().skRoleEatAttackLogicTempCache;
  // Each hit overwrites this shared list, so the attack must not keep the pointer after it
  // returns.
  victim = {MyRoleEatAttackLogic};
  shooter->ForceExcuteSingleAttack(&victim, /*omitSwallow=*/true, /*omitAttack=*/false, /*omitEatAnimation=*/true);
  return true;
}

}  // namespace fathom
