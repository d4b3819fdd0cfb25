/*
 * Makes bullets through BulletsManager and keeps the ids of those it made. The manager is given a
 * hook that records each new bullet and may refuse it; BulletCreaterCommon extends the hook to
 * write its own id into the bullet. A registry of creators turns that id back into the shooter
 * when the bullet hits, and ids no longer in use are dropped late in the frame.
 */
#include "combat/bullets/BulletCreaterCommon.h"

#include "combat/bullets/BulletsManager.h"
#include "foundation/ContentNames.h"
#include "foundation/containers/SimpleObjectContainer.h"
#include "platform/content/Schema.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {
namespace {

auto& BulletCreaterCommonUnitSC() { return Global<SimpleObjectContainer<BulletCreaterCommon>>(); }

}  // namespace

FATHOM_REGISTER(BulletCreaterBase);
FATHOM_REGISTER(BulletCreaterCommon);
FATHOM_REGISTER(BulletCreaterEnemy);
FATHOM_REGISTER(BulletCreaterMain);

void BulletCreaterBase::Describe(Schema<BulletCreaterBase>& schema) {
  schema.Field("kBulletTarget", &BulletCreaterBase::kBulletTarget).Names(kBullet);
}

bool BulletCreaterBase::CreateSingleBullet(Vec3 position, Vec3 direction) {
  if (DstBulletPrefabName().empty()) return false;
  const Ref<BulletsBase> bullet =
      BulletsManager::CreateSingleBulletsBase(DstBulletPrefabName(), position, direction,
                                              [this](Ref<BulletsBase> made) { return OnCreatedSingleBullet(made); });
  if (!bullet) return false;
  bullet->GetObject().SetRotation(LookRotation(direction));
  if (const Ref<Object> target = LockedBulletTarget()) bullet->LockTarget = target;
  return true;
}

bool BulletCreaterBase::OnCreatedSingleBullet(Ref<BulletsBase> bullet) {
  // Refuses a null bullet, and also one whose id is still on record, since insert then reports
  // false.
  return bullet && kMyCreatedBullets.insert(bullet->MyLocalSID()).second;
}

void BulletCreaterBase::OnLoopDeleteMyCreatedBullets() {
  if (kMyCreatedBullets.empty()) return;
  const Ref<BulletsManager> manager = BulletsManager::MyInstance();
  // With the manager gone, no id can be confirmed, so the whole set is emptied.
  std::erase_if(kMyCreatedBullets, [&](int sid) { return !manager || !manager->FindUsingObjectBySID(sid); });
}

const OrderedMap<int, Ref<BulletCreaterCommon>>& BulletCreaterCommon::SGetAllAgents() {
  return BulletCreaterCommonUnitSC().DicObjects;
}

Ref<BulletCreaterCommon> BulletCreaterCommon::SFindBulletCreaterCommon(int sid) {
  return BulletCreaterCommonUnitSC().FindObject(sid);
}

void BulletCreaterCommon::OnCreated() {
  role_ = GetObject().Find<RoleEatAttackLogic>();
  BulletCreaterCommonUnitSC().AddObject(this);
}

void BulletCreaterCommon::OnDestroyed() {
  BulletCreaterBase::OnDestroyed();
  // From here on a bullet still in flight leads to no creator, and its hit does not count.
  BulletCreaterCommonUnitSC().RemoveObject(Id());
}

bool BulletCreaterCommon::OnCreatedSingleBullet(Ref<BulletsBase> bullet) {
  // The base decides first, so a refused bullet is never signed.
  if (!BulletCreaterBase::OnCreatedSingleBullet(bullet)) return false;
  OnCreateBulletStatusInfo(*bullet);
  return true;
}

void BulletCreaterCommon::OnCreateBulletStatusInfo(BulletsBase& bullet) const {
  // Holds an id rather than a reference, so whether the shooter still exists is settled at the
  // moment of the hit.
  bullet.StatusInfo = cBulletCreaterCommon_BulletStatusInfo{Id()};
}

}  // namespace fathom
