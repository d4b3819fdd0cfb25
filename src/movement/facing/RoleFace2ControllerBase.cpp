/*
 * Each physics step turns the model part of the way to the target pose picked in an earlier step,
 * and then picks the next target: a random one while the fish thrashes, else the table pose for
 * the stored input. The input is biased, limited and normalised once, when it is set, so the step
 * only reads the result. Once turning is switched off, the model goes on towards its last target
 * until a short countdown runs out.
 */
#include "movement/facing/RoleFace2ControllerBase.h"

#include "movement/PreCaculateLogic.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

/// Rotations this close count as the same, which spares a fish on a straight course the work of turning.
bool HasArrived(Quat rotation, Quat target) {
  constexpr float kTolerance = 1e-5f;
  // A quaternion and its negative are the same rotation, so the gap is taken to the nearer of the
  // two. Each step closes a fraction of the gap and never quite ends it: at 0.2, a gap of 1 needs
  // about 52 steps to fall below 1e-5.
  const Quat gap = glm::dot(rotation, target) < 0 ? rotation + target : rotation - target;
  return glm::dot(gap, gap) < kTolerance * kTolerance;
}

}  // namespace

FATHOM_REGISTER(RoleFace2ControllerBase);

void RoleFace2ControllerBase::Describe(Schema<RoleFace2ControllerBase>& schema) {
  using Self = RoleFace2ControllerBase;
  schema.Field("bUse", &Self::bUse);
  schema.Field("bActivateSelfWhenOnEnable", &Self::bActivateSelfWhenOnEnable);
  schema.Field("fInputSingleMinValidValue", &Self::fInputSingleMinValidValue);
  schema.Field("fInertialReactionDurationAfterJoyStopped", &Self::fInertialReactionDurationAfterJoyStopped);
  schema.Field("kQuCurrentTarget", &Self::kQuCurrentTarget);
  schema.Field("bLockYRotationInput2Zero", &Self::bLockYRotationInput2Zero);
  schema.Field("fChangeRotationStruggleIntervalMin", &Self::fChangeRotationStruggleIntervalMin);
  schema.Field("fChangeRotationStruggleIntervalMax", &Self::fChangeRotationStruggleIntervalMax);
  schema.Field("fMaxEureAngleForStruggle", &Self::fMaxEureAngleForStruggle);
  schema.Field("bUseLimitXYPer", &Self::bUseLimitXYPer);
  schema.Field("bUseLimitY", &Self::bUseLimitY);
  schema.Field("fPerLimit", &Self::fPerLimit);
}

void RoleFace2ControllerBase::SetMyRotateXYInputFromJoy(Vec2 input) {
  const Vec2 limited = WithLimits(input + DefaultXYInputAddjustment());
  kAddjustedMyRotateXYInputFromJoy = bUseLimitXYPer ? WithFixedRatio(limited) : limited;
}

// The limits act on each axis before the length is made 1, so they shape the direction and don't
// cap the result: with x held to at most 0.5, (1, 0.2) becomes (0.5, 0.2) and then about (0.93,
// 0.37).
Vec2 RoleFace2ControllerBase::WithLimits(Vec2 input) const {
  if (UseXInputLimit) input.x = kInputXLimit.AddjustedValue(input.x);
  if (UseYInputLimit) input.y = kInputYLimit.AddjustedValue(input.y);
  if (bLockYRotationInput2Zero) input.y = 0;
  return Normalized(input);
}

Vec2 RoleFace2ControllerBase::WithFixedRatio(Vec2 input) const {
  const float leader = bUseLimitY ? input.x : input.y;
  float& follower = bUseLimitY ? input.y : input.x;
  // The follower keeps its own sign, and 0 counts as positive. With a ratio of 0.5 and y
  // following, (0.8, -0.6) becomes (0.8, -0.4), then about (0.89, -0.45).
  follower = std::abs(leader) * fPerLimit * (follower < 0 ? -1.0f : 1.0f);
  return Normalized(input);
}

void RoleFace2ControllerBase::SetXInputLimit(bool open, Vec2 range) {
  UseXInputLimit = open;
  if (open) kInputXLimit.ResetSelf(range);
}

void RoleFace2ControllerBase::SetYInputLimit(bool open, Vec2 range) {
  UseYInputLimit = open;
  if (open) kInputYLimit.ResetSelf(range);
}

void RoleFace2ControllerBase::SetUseChangeRotation2TargetAddjustPer(bool use, float scale) {
  bUseChangeRotation2TargetAddjustPer = use;
  ChangeRotation2TargetAddjustPer = use ? std::max(scale, 0.0f) : 0.0f;
}

float RoleFace2ControllerBase::FinnalFace2RotationSpeed() const {
  if (!bUseChangeRotation2TargetAddjustPer) return ChangeFace2RoteteLerpSpeed;
  // Above 1 the slerp would overshoot, so 0.2 scaled by 8 gives 1, which arrives in one step.
  return Clamp01(ChangeFace2RoteteLerpSpeed * ChangeRotation2TargetAddjustPer);
}

void RoleFace2ControllerBase::Change2Struggle(float seconds) {
  // The physics step returns early while turning is off, and would then never get to Thrash.
  bFace2DstActivated = true;
  fStruggleEndTimeStamp = Time::Real() + seconds;
}

bool RoleFace2ControllerBase::InStruggleRotation() const {
  return fStruggleEndTimeStamp >= 0 && Time::Real() < fStruggleEndTimeStamp;
}

void RoleFace2ControllerBase::DoChangeMyLocalRotation(Quat target, float fraction) {
  GetObject().SetLocalRotation(Slerp(GetObject().LocalRotation(), target, fraction));
}

void RoleFace2ControllerBase::OnEnabled() {
  if (bActivateSelfWhenOnEnable) bFace2DstActivated = true;
  TempPauseFlag = false;
}

void RoleFace2ControllerBase::OnPhysicsUpdate() {
  if (!bUse || TempPauseFlag) return;
  if (!bFace2DstActivated && fLeftForQuAddjustTime < 0) return;
  fLeftForQuAddjustTime -= Time::kPhysicsStep;

  const bool steered = HasInput();
  const bool vetoed = steered && FunGetIfInvalidOfSetMyRotation &&
                      FunGetIfInvalidOfSetMyRotation({kAddjustedMyRotateXYInputFromJoy, 0.0f});
  if (vetoed) {
    // Holding the present pose also drops the old target, so the model doesn't finish a forbidden
    // turn once the veto lifts.
    kQuCurrentTarget = GetObject().LocalRotation();
  } else if (!HasArrived(GetObject().LocalRotation(), kQuCurrentTarget)) {
    DoChangeMyLocalRotation(kQuCurrentTarget, FinnalFace2RotationSpeed());
  }

  // Thrashing goes first, so the stick can't replace a random pose before the model has turned
  // towards it.
  if (InStruggleRotation()) return Thrash();
  if (steered && !vetoed) AimAtInput();
}

bool RoleFace2ControllerBase::HasInput() const {
  const Vec2 input = kAddjustedMyRotateXYInputFromJoy;
  return bFace2DstActivated && !IsZero(input) &&
         std::max(std::abs(input.x), std::abs(input.y)) > fInputSingleMinValidValue;
}

void RoleFace2ControllerBase::Thrash() {
  const double now = Time::Real();
  if (now <= fLastTimeChangeStruggleRotation) return;
  fLastTimeChangeStruggleRotation =
      now + Random::Float(fChangeRotationStruggleIntervalMin, fChangeRotationStruggleIntervalMax);

  const auto jerk = [this] { return Random::Float(0, fMaxEureAngleForStruggle); };
  kQuCurrentTarget = FromEuler(ToEuler(GetObject().LocalRotation()) + Vec3{jerk(), jerk(), jerk()});
}

void RoleFace2ControllerBase::AimAtInput() {
  const Ref<PreCaculateLogic> tables = PreCaculateLogic::kInstance();
  const Vec2 input = kAddjustedMyRotateXYInputFromJoy;
  const std::optional<Quat> pose = tables ? tables->GetRotationByInputXY(input.x, input.y) : std::nullopt;
  // Without tables or a pose the old target stays, and the countdown isn't refilled.
  if (!pose) return;
  kQuCurrentTarget = *pose;
  fLeftForQuAddjustTime = fInertialReactionDurationAfterJoyStopped;
}

}  // namespace fathom
