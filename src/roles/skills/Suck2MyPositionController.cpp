/*
 * Pulls objects towards a point by moving their positions directly. Candidates are filtered once,
 * when they are handed over, and kept; in each late frame while SelfOpen is set, the cone picks
 * those in reach into kTargets, and DoSuckTargets moves them a share of the way that is left. The
 * base class owns this loop, and subclasses supply the rule for the reach and the test for
 * candidates.
 */
#include "roles/skills/Suck2MyPositionController.h"

#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {

FATHOM_REGISTER(Suck2MyPositionControllerFishGameCommon);
FATHOM_REGISTER(Suck2MyPositionControllerFishGameMainPlayer);
FATHOM_REGISTER(Suck2MyPositionControllerFishGameEnemy);

void Suck2MyPositionControllerBase::cTargetsRefreshCone::Describe(Schema<cTargetsRefreshCone>& schema) {
  schema.Field("kMyForwardTransformForCheck", &cTargetsRefreshCone::kMyForwardTransformForCheck);
  schema.Field("kMyCenterForCheck", &cTargetsRefreshCone::kMyCenterForCheck);
  schema.Field("fEureAngleForCheck", &cTargetsRefreshCone::fEureAngleForCheck);
  schema.Field("kDistanceTransForCheck", &cTargetsRefreshCone::kDistanceTransForCheck);
  schema.Field("fDefaultDistanceForCheck", &cTargetsRefreshCone::fDefaultDistanceForCheck);
  schema.Field("fPerNear", &cTargetsRefreshCone::fPerNear);
}

float Suck2MyPositionControllerBase::cTargetsRefreshCone::Reach() const {
  if (!kDistanceTransForCheck) return fDefaultDistanceForCheck;
  const Vec3 scale = kDistanceTransForCheck->Scale();
  // The mean of the three axes, so a scale of 2, 3 and 4 gives a reach of 3.
  return (scale.x + scale.y + scale.z) / 3;
}

bool Suck2MyPositionControllerBase::cTargetsRefreshCone::RefreshInMyRangeTargets(const Targets& candidates,
                                                                                 Targets& inReach) const {
  const Vec3 apex = (kMyCenterForCheck ? *kMyCenterForCheck : MyHoster->GetObject()).Position();
  const Vec3 axis = (kMyForwardTransformForCheck ? *kMyForwardTransformForCheck : MyHoster->GetObject()).Forward();
  const float farSquared = Reach() * Reach();
  // The share applies to the square, not to the distance: a reach of 3 gives 9, a share of 0.1
  // gives 0.9, and so the inner limit lies at about 0.95.
  const float nearSquared = std::abs(farSquared * fPerNear);
  // The angle is measured from the axis to one side, so 65 opens a cone 130 degrees wide, and 180
  // takes in every direction.
  const float widestAngle = Clamp(fEureAngleForCheck, 0, 180);

  // The list is emptied first, so it must not be the same one as the candidates.
  inReach.clear();
  for (const Ref<Object>& candidate : candidates) {
    if (!candidate) continue;
    const Vec3 way = candidate->Position() - apex;
    if (LengthSquared(way) > farSquared || LengthSquared(way) < nearSquared) continue;
    if (Angle(axis, way) <= widestAngle) inReach.push_back(candidate);
  }
  return !inReach.empty();
}

void Suck2MyPositionControllerBase::Describe(Schema<Suck2MyPositionControllerBase>& schema) {
  schema.Field("TargetTag", &Suck2MyPositionControllerBase::TargetTag);
  schema.Field("fLerpSpeedSrc", &Suck2MyPositionControllerBase::fLerpSpeedSrc);
  schema.Field("kDstPosTrans", &Suck2MyPositionControllerBase::kDstPosTrans);
}

void Suck2MyPositionControllerBase::OnLateFrameUpdate() {
  // The refresh has to succeed before the move, as kTargets may otherwise still hold the targets
  // of an earlier frame.
  if (SelfOpen && RefreshInMyRangeTargets()) DoSuckTargets(Time::Delta());
}

bool Suck2MyPositionControllerBase::RefreshInMyRangeTargets() {
  const cTargetsRefreshBase* rule = MyTargetRefreshBase();
  // Without a rule this gives false and leaves kTargets as it was.
  return rule && rule->RefreshInMyRangeTargets(kTargetsBak, kTargets);
}

int Suck2MyPositionControllerBase::DoSuckTargets(float step) {
  int moved = 0;
  for (const Ref<Object>& target : kTargets) moved += DoSuckSingleTarget(target, step);
  return moved;
}

int Suck2MyPositionControllerBase::DoSuckSingleTarget(const Ref<Object>& target, float step) {
  if (!target) return 0;
  // The share grows with the frame time: at a speed of 0.5, a step of 0.02 seconds covers 0.01 of
  // the remaining way, and steps of 2 seconds or more reach the end at once.
  target->SetPosition(Slerp(target->Position(), DstPos(), GetLerpSpeedFinnal(step)));
  return 1;
}

void Suck2MyPositionControllerFishGameCommon::Describe(Schema<Suck2MyPositionControllerFishGameCommon>& schema) {
  schema.Base<Suck2MyPositionControllerBase>();
  schema.Field("bUseConeSet", &Suck2MyPositionControllerFishGameCommon::bUseConeSet);
  schema.Field("kMyTargetsRefreshCone", &Suck2MyPositionControllerFishGameCommon::kMyTargetsRefreshCone);
}

void Suck2MyPositionControllerFishGameMainPlayer::OnCreated() {
  // The base call makes this controller the cone's MyHoster, which the cone falls back on when it
  // has no apex or axis object of its own.
  Suck2MyPositionControllerFishGameCommon::OnCreated();
  MyRoleEatAttackLogic = GetObject().Find<RoleEatAttackLogic>();
}

// Runs only when candidates are handed over, so prey that becomes edible later is not drawn in
// until the next handover. If either side has no RoleEatAttackLogic, the candidate is refused.
bool Suck2MyPositionControllerFishGameMainPlayer::SubCheckTargetBak(const Object& candidate) const {
  const Ref<RoleEatAttackLogic> prey = candidate.Find<RoleEatAttackLogic>();
  return MyRoleEatAttackLogic && prey && prey->IfSelfCouldBeEaten(*MyRoleEatAttackLogic);
}

}  // namespace fathom
