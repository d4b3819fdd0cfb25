/*
 * Casts a short ray ahead of a fish at intervals and reports a struck piece of scenery to its
 * EDTargetBase, with the fish's speed. The frame update calls TryCollid, which asks IsTimeToTry
 * and then calls Ram; the player's version also demands a rush and rams with force.
 */
#include "combat/obstacles/EDAttackerBase.h"

#include "app/events/MainRoleEvents.h"
#include "combat/obstacles/EDTargetBase.h"
#include "foundation/PublicConst.h"
#include "foundation/utilities/UT_Helper.Rays.h"
#include "movement/input/MainRoleJoyControlerBaseLogic.h"
#include "movement/speed/RolePhyHelper.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {

FATHOM_REGISTER(EDAttackerBase);
FATHOM_REGISTER(EDAttackerPlayer);

void EDAttackerBase::Describe(Schema<EDAttackerBase>& schema) {
  schema.Field("bUseThis", &EDAttackerBase::bUseThis);
  schema.Field("fCollideInterval", &EDAttackerBase::fCollideInterval);
  schema.Field("fCollidBaseDistance", &EDAttackerBase::fCollidBaseDistance);
}

void EDAttackerBase::OnCreated() {
  MyRolePhyHelper = GetObject().FindAbove<RolePhyHelper>();
  MyRoleEatAttackLogic = GetObject().FindAbove<RoleEatAttackLogic>();
  MyMainRoleJoyControlerBaseLogic = GetObject().FindAbove<MainRoleJoyControlerBaseLogic>();
}

void EDAttackerBase::OnFrameUpdate() {
  if (bUseThis) TryCollid(Time::Real());
}

// A true answer starts the next interval, so ask once per try. At 0.05, a try at 1.00 refuses one
// at 1.03 and allows one at 1.06.
bool EDAttackerBase::IsTimeToTry(double now) {
  if (now - fLastTimeTryCollid < fCollideInterval) return false;
  fLastTimeTryCollid = now;
  return true;
}

void EDAttackerBase::TryCollid(double now) {
  if (IsTimeToTry(now)) Ram(false);
}

void EDAttackerBase::Ram(bool forced) {
  // Both are looked up above this object in OnCreated. Without either one, nothing is rammed.
  if (!MyRoleEatAttackLogic || !MyRolePhyHelper) return;
  Vec3 point;
  const Ref<Object> struck = UT_Helper::GetFirstHitByGivenSrcPointDirAndLayerTag(
      GetObject().Position(), GetObject().Forward(), PublicConst::cStrLayer_Obstacles,
      PublicConst::cStrTag_DestructibleOBS, CollidDistanceUse(), point);
  // Pieces are registered under their object's Id, so the struck object itself must carry the
  // piece.
  const Ref<EDTargetBase> piece = struck ? EDTargetBase::SFindTarget(struck->Id()) : nullptr;
  if (piece)
    piece->OnHitTriggered(MyRolePhyHelper->ValidSpeedTillNowFromLastFrameEnded(), point, MyRoleEatAttackLogic, forced);
}

void EDAttackerPlayer::OnCreated() {
  EDAttackerBase::OnCreated();
  AddRegeistID([this](const E_MainRoleModelScallChangedByLevelUp& growth) { fScallDltByLevelUp = growth.fDstScall; });
}

void EDAttackerPlayer::TryCollid(double now) {
  // The interval is used up even outside a rush, so a new rush may wait up to one interval for its
  // first ram.
  if (IsTimeToTry(now) && MyRoleEatAttackLogic && MyRoleEatAttackLogic->InRushStatus()) Ram(true);
}

}  // namespace fathom
