// Leaving play: the flight into the eater's mouth, death by damage, parking and rebirth.

#include "roles/eating/RoleEatAttackLogic.h"
#include "app/events/RoleEvents.h"
#include "movement/facing/RoleFace2ControllerBase.h"
#include "movement/speed/RolePhyHelper.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "roles/animation/AnimatorHelper.h"

namespace fathom {
namespace {

// A margin of 100 above the parking coordinate, so that a fish counts as parked without an exact
// match of floats.
constexpr float kParkedBelow = RoleEatAttackLogic::cfDeepDarkPosSingle + 100;

}  // namespace

void RoleEatAttackLogic::BeEatCreated() {
  lerpTime = 0.0f;
  // Has to be read before any shrinking, since Reset2NotSwallowing restores this scale after a
  // flight.
  kSrcShowPartLocalScall = kMyShowPartTrans->LocalScale();
}

bool RoleEatAttackLogic::BeSwalledByAttacker(const RoleEatAttackLogic& attacker, bool ignoreCouldBeAttack) {
  if (ReturnedDeepDark() || BeSwallowing() || (!ignoreCouldBeAttack && !CouldBeAttack())) return false;

  animator_->SetAnimatorStateParemeter_t("tSTRUGGLE", true);
  // The flight sets the position itself every frame, so gravity and leftover speed must not move
  // the body as well.
  if (physics_) {
    physics_->SetGravityEnable(false);
    physics_->SetSpeed(Vec3(0));
    physics_->SetRigbodyIsKAddNoInterpolate(true);
  }
  if (facing_) facing_->Change2Struggle(fBeSwallowedTimeDuration);

  fGo2MouthDeepEndTime = Time::Real() + fBeSwallowedTimeDuration;
  StartPos = MyLogicPostion();
  kGo2MouthDeepTargetTrans = attacker.kSwallowTarget2MyMousePos;
  // Without a mouth to fly to, start and end are the same and the fish shrinks on the spot.
  lastMouthPosition_ = kGo2MouthDeepTargetTrans ? kGo2MouthDeepTargetTrans->Position() : StartPos;
  return true;
}

void RoleEatAttackLogic::OnLoopChargeBeSwallowing() {
  if (!BeSwallowing() || ReturnedDeepDark()) return;
  if (Time::Real() > fGo2MouthDeepEndTime) {
    // Sent while the eater's id and the position still hold; the next lines clear the one and
    // change the other.
    EventManager::Call(E_SwallowMeOver{MyGBSID(), SwallowAttackerGBSID, MyLogicPostion()});
    SwallowAttackerGBSID = -1;
    Go2DeepDark();
    return;
  }

  // The size eases from its current value, so each frame covers a share of what is left, while the
  // position below runs from a fixed start. With a linear blend, a factor of 0.1 and a target of
  // 0.2, a scale of 1 becomes 0.92 and then 0.848.
  kMyShowPartTrans->SetLocalScale(Blend(kMyShowPartTrans->LocalScale(), MySwallowedMinSize(),
                                        fBeSwallowingChangeSizeLerp, bBeSwallowingChangeSizeUseSLERP));

  // The eater may itself be parked, pooled or destroyed on the way.
  const Ref<Object>& mouth = kGo2MouthDeepTargetTrans;
  if (mouth && mouth->IsActive() && mouth->Position().y >= kParkedBelow) {
    lastMouthPosition_ = mouth->Position();
  } else {
    // Once lost, the mouth isn't looked for again in this flight, and the fish heads for its last
    // known place.
    kGo2MouthDeepTargetTrans = nullptr;
  }
  if (lerpTime < 1) lerpTime += Time::Delta() / fBeSwallowingChangePosLerpTime;
  GetObject().SetPosition(Blend(StartPos, lastMouthPosition_, lerpTime, bBeSwallowingChangePosUseSLERP));
}

Vec3 RoleEatAttackLogic::MySwallowedMinSize() {
  // Zero marks a size not drawn yet, so the random factor is picked on first use and doesn't
  // flicker from frame to frame.
  if (kMySwallowedMinSize == Vec3(0)) {
    kMySwallowedMinSize = MyInitLocalScall() * Random::Float(fZoomMin2BeSwallowedSizeMin, fZoomMin2BeSwallowedSizeMax);
  }
  return kMySwallowedMinSize;
}

void RoleEatAttackLogic::Reset2NotSwallowing() {
  kGo2MouthDeepTargetTrans = nullptr;
  fGo2MouthDeepEndTime = -1;
  kMyShowPartTrans->SetLocalScale(kSrcShowPartLocalScall);
  lerpTime = 0.0f;
}

void RoleEatAttackLogic::OnLoopChargeDeathDissappearFunction(bool force) {
  // A negative time means that no countdown runs, so `force` can cut one short but not start one.
  if (fTimeDurationForDeathDissappear < 0 || BeSwallowing() || ReturnedDeepDark()) return;
  if (bIfMainRoleFish) {  // it stays where it died, and may be revived
    fTimeDurationForDeathDissappear = -1.0f;
    return;
  }
  fTimeDurationForDeathDissappear -= Time::Delta();
  if (fTimeDurationForDeathDissappear < 0 || force) Go2DeepDark();
}

bool RoleEatAttackLogic::ReturnedDeepDark() const {
  const Vec3 position = MyLogicPostion();
  return position.x < kParkedBelow && position.y < kParkedBelow && position.z < kParkedBelow;
}

void RoleEatAttackLogic::Go2DeepDark() {
  if (ReturnedDeepDarkOrDestroied()) return;
  // Detached first, so that a former parent can't carry the parked fish along.
  GetObject().SetParent(nullptr);
  GetObject().SetPosition(kHellPointWhenDeathOverOrSwallowed);
  if (OnRecyleFun) {
    OnRecyleFun();
  } else {
    GetObject().Destroy();
    Destroied = true;
  }
}

// This doesn't move the fish. ReturnedDeepDark goes by position, so it stays true until the caller
// has placed the fish elsewhere.
void RoleEatAttackLogic::RebornReset() {
  if (bIfMainRoleFish) return;
  Reset2NotSwallowing();
  fTimeDurationForDeathDissappear = -1.0f;
  if (!animator_->IfCurrentStateEqual(FISH_ROLE_ANIMATOR_STATE::FISH_ROLE_ANIMATOR_STATE_IDLE)) {
    animator_->SetAnimatorStateParemeter_t("b2IDLE", true);
  }
  animator_->ResetAnimatorSpeed();
  Destroied = false;
  if (physics_) physics_->SetRigbodyIsKAddNoInterpolate(false);
  CouldBeSwallowedByEverything = false;
  Set2Dizzy(false);
}

}  // namespace fathom
