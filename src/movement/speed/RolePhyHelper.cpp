/*
 * Turns registered speed functions into one velocity for the body. Frame updates may let the veto
 * stop the body, and the late update then writes the sum unless the veto fires again. The physics
 * update first measures how far the object moved since the previous step, and then applies the
 * veto or the fall limit. The constraints to return to are stored here, apart from the ones on the
 * body, so that they can be lifted for a while. The body is looked up on first use and kept.
 */
#include "movement/speed/RolePhyHelper.h"

#include <algorithm>

#include "movement/speed/SpeedSourceID.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace fathom {

FATHOM_REGISTER(RolePhyHelper);

void RolePhyHelper::Describe(Schema<RolePhyHelper>& schema) {
  schema.Field("bCreatedThen2SleepRB", &RolePhyHelper::bCreatedThen2SleepRB);
  schema.Field("bCreated2ForbidZPostionAndRotation", &RolePhyHelper::bCreated2ForbidZPostionAndRotation);
  schema.Field("bCreatedThen2ForbidGrav", &RolePhyHelper::bCreatedThen2ForbidGrav);
  schema.Field("bLimitMaxGravitySpeed", &RolePhyHelper::bLimitMaxGravitySpeed);
  schema.Field("fLimitMaxGravitySpeed", &RolePhyHelper::fLimitMaxGravitySpeed);
  schema.Field("kLockGravity", &RolePhyHelper::kLockGravity);
  schema.Field("bUseRegeistedRigibodySpeedFun", &RolePhyHelper::bUseRegeistedRigibodySpeedFun);
  schema.Field("bChargeHandleFunGetIfInvalidOfSetMySpeed", &RolePhyHelper::bChargeHandleFunGetIfInvalidOfSetMySpeed);
}

bool RolePhyHelper::AddSinglePSF(Owner owner, SpeedFunction speed, int& sid, std::string title) {
  // The id is written even when the function is empty and nothing gets registered, so callers must
  // go by the result and not by the id.
  sid = RequireSinglePSFKey();
  if (!speed) return false;
  // Entries of dead owners are swept only when a source is added; until then the readers skip
  // them.
  std::erase_if(kMyAllPSF, [](const SpeedSource& source) { return !source.owner.IsAlive(); });
  kMyAllPSF.push_back({sid, owner, std::move(speed), std::move(title)});
  return true;
}

void RolePhyHelper::RemoveSinglePSFBySID(int sid) {
  std::erase_if(kMyAllPSF, [sid](const SpeedSource& source) { return source.sid == sid; });
}

// An entry whose owner has died counts as unknown, even while it is still in the list.
const RolePhyHelper::SpeedFunction* RolePhyHelper::FindSinglePSFBySID(int sid) const {
  const auto source = std::ranges::find(kMyAllPSF, sid, &SpeedSource::sid);
  return source != kMyAllPSF.end() && source->owner.IsAlive() ? &source->speed : nullptr;
}

bool RolePhyHelper::ExistPSF() const {
  return std::ranges::any_of(kMyAllPSF, [](const SpeedSource& source) { return source.owner.IsAlive(); });
}

int RolePhyHelper::RequireSinglePSFKey() const {
  // An id held only by a dead owner's entry counts as free. That causes no clash, because
  // AddSinglePSF sweeps such entries before it adds the new one.
  return DrawSpeedSourceID([this](int sid) { return FindSinglePSFBySID(sid); });
}

Vec3 RolePhyHelper::GetSumV() {
  Vec3 sum{0};
  // With mixing switched off the sum is zero, and the late update still writes it: the body is
  // then held still, except for its vertical speed under gravity.
  if (!bUseRegeistedRigibodySpeedFun || !kMyRigidbody()) return sum;
  for (size_t i = 0; i < kMyAllPSF.size(); ++i) {
    if (kMyAllPSF[i].owner.IsAlive()) sum += kMyAllPSF[i].speed();
  }
  return sum;
}

void RolePhyHelper::SetGravityEnable(bool enable) {
  // Under a lock the argument is ignored: with (1, 1), even SetGravityEnable(false) leaves gravity
  // on.
  if (LockedGravity()) return AddjustedLockedGravity();
  if (RigidBody* body = kMyRigidbody()) body->SetUsesGravity(enable);
}

void RolePhyHelper::AddjustedLockedGravity() {
  // A lock of (1, 2) is neither on nor off: it blocks SetGravityEnable, but leaves the body's
  // setting as it was.
  if (!LockedUseGravity() && !LockedNotUseGravity()) return;
  if (RigidBody* body = kMyRigidbody()) body->SetUsesGravity(LockedUseGravity());
}

bool RolePhyHelper::CurrentUsingGravity() const {
  const RigidBody* body = kMyRigidbody();
  return body && body->UsesGravity();
}

void RolePhyHelper::SetSpeed(Vec3 speed) {
  if (RigidBody* body = kMyRigidbody()) body->SetVelocity(speed);
}

void RolePhyHelper::SetSpeedY(float speed) {
  const Vec3 current = CurrentSpeed();
  SetSpeed({current.x, speed, current.z});
}

Vec3 RolePhyHelper::CurrentSpeed() const {
  const RigidBody* body = kMyRigidbody();
  return body ? body->Velocity() : Vec3(0);
}

float RolePhyHelper::CurrentSpeedStepABSLen() const { return Length(CurrentSpeed()) * Time::kPhysicsStep; }

void RolePhyHelper::AddUpForce(float forcePerMass) {
  // Scaled by the mass, so that heavy and light bodies respond alike: 3 on a mass of 2 is a force
  // of 6.
  if (RigidBody* body = kMyRigidbody()) body->AddForce(kUp * (forcePerMass * body->Mass()));
}

float RolePhyHelper::ValidSpeedTillNowFromLastFrameEnded() const {
  constexpr float kNeverZero = 0.0001f;
  // Before the first physics step both values are 0, and the small addend makes the result 0
  // instead of a division by zero.
  return stepDistance_ / (stepLength_ + kNeverZero);
}

RigidBody* RolePhyHelper::kMyRigidbody() const {
  // The search is repeated on each call until a body is found, so one that is added later is still
  // picked up.
  if (!body_) body_ = GetObject().Find<RigidBody>();
  return body_.Get();
}

void RolePhyHelper::SetRigbodyIsK(bool kinematic) {
  if (RigidBody* body = kMyRigidbody()) body->SetKinematic(kinematic);
}

void RolePhyHelper::SetRigbodyIsKAddNoInterpolate(bool kinematic) {
  SetRigbodyIsK(kinematic);
  if (RigidBody* body = kMyRigidbody()) body->SetInterpolated(!kinematic);
}

void RolePhyHelper::SetRigbodySleep(bool sleep) {
  RigidBody* body = kMyRigidbody();
  if (!body || body->IsAsleep() == sleep) return;
  sleep ? body->Sleep() : body->Wake();
}

void RolePhyHelper::SleepOrResumePhy(bool sleep) {
  const RigidBody* body = kMyRigidbody();
  if (!body || body->IsAsleep() == sleep) return;
  Log::Error("{}", sleep ? "2 sleep" : "2 wake up");
  SetRigbodySleep(sleep);
}

// Only the vertical speed is cleared; x and z carry on. A gravity lock still overrides the request
// to turn gravity on.
void RolePhyHelper::Reset2NormalStatus() {
  SetRigbodyIsK(false);
  SetRigbodySleep(false);
  SetGravityEnable(true);
  SetSpeedY(0);
}

void RolePhyHelper::Reset2MySrcConstraintsSrc() {
  if (RigidBody* body = kMyRigidbody()) body->SetConstraints(constraints_);
}

void RolePhyHelper::SetRigidbodyConstraints2FreezeRotationAndFreezePositionZ() {
  // This replaces the stored constraints, whereas the Y variant below adds to them.
  constraints_ = Freeze::kRotation | Freeze::kZ;
  Reset2MySrcConstraintsSrc();
}

void RolePhyHelper::SetRigidbodyConstraints2FreezePositionY() {
  constraints_ = constraints_ | Freeze::kY;
  Reset2MySrcConstraintsSrc();
}

void RolePhyHelper::OpenXYZPostionConstraintsSrc() {
  // Written to the body only: constraints_ keeps its value, so Reset2MySrcConstraintsSrc can undo
  // this.
  if (RigidBody* body = kMyRigidbody()) body->SetConstraints(Freeze::kRotation);
}

void RolePhyHelper::ChangeMassDirectly(float delta) {
  if (RigidBody* body = kMyRigidbody()) body->SetMass(body->Mass() + delta);
}

void RolePhyHelper::ChangeMassByPer(float fraction, bool ofSourceMass) {
  // A fraction of 0.5 takes a mass of 4 to 6, or to 5 if the mass at creation was 2 and
  // ofSourceMass is set. A negative fraction lightens the body.
  if (const RigidBody* body = kMyRigidbody()) ChangeMassDirectly((ofSourceMass ? fSrcMass : body->Mass()) * fraction);
}

void RolePhyHelper::SetMassDirectly(float mass) {
  if (RigidBody* body = kMyRigidbody()) body->SetMass(mass);
}

void RolePhyHelper::OnCreated() {
  // The authored mass and constraints are recorded before the options below can change them.
  if (const RigidBody* body = kMyRigidbody()) {
    fSrcMass = body->Mass();
    constraints_ = body->Constraints();
  }
  if (bCreatedThen2SleepRB) SleepOrResumePhy(true);
  if (bCreated2ForbidZPostionAndRotation) SetRigidbodyConstraints2FreezeRotationAndFreezePositionZ();
  if (bCreatedThen2ForbidGrav) SetGravityEnable(false);
  // Last, so that a lock wins over the options above, and also takes effect when none of them
  // touched gravity.
  AddjustedLockedGravity();
  kPositionCache = GetObject().Position();
}

void RolePhyHelper::OnPhysicsUpdate() {
  const Vec3 position = GetObject().Position();
  // Measured from positions, so a body pushed against a wall shows its real progress, and a jump
  // by SetPosition counts as movement too.
  stepDistance_ = Distance(position, kPositionCache);
  stepLength_ = Time::kPhysicsStep;
  kPositionCache = position;

  if (!HandleFunGetIfInvalidOfSetMySpeed()) LimitFallSpeed();
}

void RolePhyHelper::OnFrameUpdate() { HandleFunGetIfInvalidOfSetMySpeed(); }

void RolePhyHelper::OnLateFrameUpdate() {
  // When the veto fires the mix is skipped, so LastSpeed keeps the value of the last mix that ran.
  if (!HandleFunGetIfInvalidOfSetMySpeed()) OnLoopChargeSetPHV();
}

bool RolePhyHelper::HandleFunGetIfInvalidOfSetMySpeed() {
  if (!bChargeHandleFunGetIfInvalidOfSetMySpeed || !FunGetDir2Check || !FunGetIfInvalidOfSetMySpeed) return false;
  // The first value says whether there is a direction to check at all; without one the second
  // function isn't called.
  const auto [wanted, direction] = FunGetDir2Check();
  if (!wanted || !FunGetIfInvalidOfSetMySpeed(direction)) return false;
  SetSpeed(Vec3(0));
  return true;
}

void RolePhyHelper::LimitFallSpeed() {
  if (!bLimitMaxGravitySpeed || !CurrentUsingGravity()) return;
  const float limit = std::abs(fLimitMaxGravitySpeed);
  // The clamp works both ways: with a limit of 15, -20 becomes -15 and 20 becomes 15.
  SetSpeedY(Clamp(GetSpeedY_F(), -limit, limit));
}

void RolePhyHelper::OnLoopChargeSetPHV() {
  RigidBody* body = kMyRigidbody();
  if (!body) return;
  lastSpeed_ = GetSumV();
  // Keeps the fall that physics has built up. The sources' own vertical parts are dropped while
  // gravity is on.
  if (body->UsesGravity()) lastSpeed_.y = body->Velocity().y;
  body->SetVelocity(lastSpeed_);
}

}  // namespace fathom
