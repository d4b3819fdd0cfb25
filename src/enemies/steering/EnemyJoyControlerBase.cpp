/*
 * Holds an enemy's stick vector and derives speed, animation and coasting from it. Each late frame
 * matches the stick's length to a speed band, then sets the animator's flags, and last advances a
 * glide, so the first two see a glide's step one frame later. Speed adjustments and inertia runs
 * belong to other controllers and are held here by id, with 0 for none.
 */
#include "enemies/steering/EnemyJoyControlerBase.h"

#include <algorithm>

#include "movement/speed/RolePhyHelper.h"
#include "movement/speed/SpeedControllerBase.h"
#include "movement/speed/SpeedInertiaControllerBase.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"
#include "roles/animation/AnimatorHelper.h"

namespace fathom {
namespace {

constexpr float kCoastSeconds = 1.0f;
constexpr float kCoastLossPerFrame = 0.035f;

}  // namespace

FATHOM_REGISTER(EnemyJoyControlerBase);

void EnemyJoyControlerBase::cJoyRangeSpeedAddjustmentUnit::Describe(Schema<cJoyRangeSpeedAddjustmentUnit>& schema) {
  schema.Field("kRange", &cJoyRangeSpeedAddjustmentUnit::kRange);
  schema.Field("fAddPerBy", &cJoyRangeSpeedAddjustmentUnit::fAddPerBy);
}

void EnemyJoyControlerBase::Describe(Schema<EnemyJoyControlerBase>& schema) {
  schema.Base<InputControlerPublicLogic>();
  schema.Field("bUseJoyDifferentSpeedAddjustment", &EnemyJoyControlerBase::bUseJoyDifferentSpeedAddjustment);
  schema.Field("kJoyDifferentSpeedAddjustment", &EnemyJoyControlerBase::kJoyDifferentSpeedAddjustment);
}

void EnemyJoyControlerBase::SetCurrentJoyInputBy(Vec2 direction, float lerp, float level) {
  // The sign is dropped: -0.5 pushes as far as 0.5, and 3 counts as 1.
  level = std::min(std::abs(level), 1.0f);
  const bool wasPushed = kCurrentJoyInput != Vec2(0);
  // The lerp only turns the stick; the length jumps to the level at once. From (1, 0) towards (0,
  // 1) with lerp 0.5 and level 1, the mix (0.5, 0.5) is stretched to about (0.71, 0.71).
  kCurrentJoyInput = Normalized(Lerp(kCurrentJoyInput, Normalized(direction) * level, lerp)) * level;
  // Only the change from pushed to released starts coasting, so repeated releases don't restart
  // it.
  if (wasPushed && kCurrentJoyInput == Vec2(0)) StartCoasting();
}

void EnemyJoyControlerBase::SetContinousInput(std::optional<Glide> glide, float seconds) {
  if (!ActivatedThis) return;
  // A negative time stores no glide, and so cancels the one in progress, as an empty glide does.
  kEndInput = seconds >= 0 ? glide : std::nullopt;
  fEndContinousInputSetTimeStamp = Time::Real() + seconds;
}

void EnemyJoyControlerBase::OnCreated() {
  const Object& fish = GetObject();
  kAnimatorHelper = fish.FindBelow<AnimatorHelper>();
  kSpeedInertiaControllerBase = fish.FindBelow<SpeedInertiaControllerBase>();
  kRolePhyHelper = fish.FindBelow<RolePhyHelper>();
  kSpeedControllerBase = fish.FindBelow<SpeedControllerBase>();
}

// A recycled fish begins its next life at rest.
void EnemyJoyControlerBase::OnDisabled() {
  InputControlerPublicLogic::OnDisabled();
  // Written directly, because `ClearCurrentJoyInput()` would start coasting if the stick was
  // pushed.
  kCurrentJoyInput = Vec2(0);
  StopCurrentContinousInput();
  StopCoasting();
}

void EnemyJoyControlerBase::OnLateFrameUpdate() {
  OnLoopChargeJoyRangeSpeedAddjustment();
  OnLoopChangeMyAnimationState();
  OnLoopMyContinousJoyInput();
}

void EnemyJoyControlerBase::StartCoasting() {
  if (!kSpeedInertiaControllerBase || !kRolePhyHelper) return;
  // The earlier run has to end first, or its id would be overwritten and it could no longer be
  // stopped.
  StopCoasting();
  iSIDOfInertia = kSpeedInertiaControllerBase->ActivateInertiaController(kRolePhyHelper->CurrentSpeed(), kCoastSeconds,
                                                                         kCoastLossPerFrame);
}

void EnemyJoyControlerBase::StopCoasting() {
  if (iSIDOfInertia != 0) kSpeedInertiaControllerBase->InactivateInertiaController(std::exchange(iSIDOfInertia, 0));
}

const EnemyJoyControlerBase::cJoyRangeSpeedAddjustmentUnit* EnemyJoyControlerBase::CurrentBand() const {
  if (!IfCouldUseJoySticksCurrentData()) return nullptr;
  const float length = CurrentInputTotalLenPer();
  // The first match wins if ranges overlap. With ranges 0 to 0.5 and 0.5 to 1, a length of 0.5
  // takes the second and a full push of 1 takes neither, so the last range must end above 1 to
  // include it.
  for (const auto& band : kJoyDifferentSpeedAddjustment) {
    if (band.kRange.x <= length && length < band.kRange.y) return &band;
  }
  return nullptr;
}

void EnemyJoyControlerBase::OnLoopChargeJoyRangeSpeedAddjustment() {
  if (!bUseJoyDifferentSpeedAddjustment || !kSpeedControllerBase) return;
  const auto* band = CurrentBand();
  // Compares addresses, so the adjustment is replaced only when the band changes. The list must
  // stay unchanged while one of its bands is in use.
  if (band == kUsingJoyDifferentSpeedAddjustment) return;

  kUsingJoyDifferentSpeedAddjustment = band;
  kSpeedControllerBase->DeleteSingleSpeedPerAddjustmentUnit(std::exchange(iCurrentJoyRangeSpeedAddjustmentSID, 0));
  if (!band) return;
  iCurrentJoyRangeSpeedAddjustmentSID =
      kSpeedControllerBase->AddSingleSpeedPerAddjustmentUnit(band->fAddPerBy, SpeedControllerBase::kUntilRemoved, true);
}

void EnemyJoyControlerBase::OnLoopChangeMyAnimationState() {
  if (!ActivatedThis || !kAnimatorHelper) return;
  const bool pushed = IfCouldUseJoySticksCurrentData();
  kAnimatorHelper->SetAnimatorStateParemeter_b("b2IDLE", !pushed);
  kAnimatorHelper->SetAnimatorStateParemeter_b("b2MOVE", pushed);
}

void EnemyJoyControlerBase::OnLoopMyContinousJoyInput() {
  // Dropping the glide here keeps it from resuming when the stick is activated again.
  if (!ActivatedThis) StopCurrentContinousInput();
  if (!kEndInput) return;

  const Glide goal = *kEndInput;
  // When time is up, the length goes straight to the goal's, while the direction takes one last
  // lerp step.
  if (Time::Real() > fEndContinousInputSetTimeStamp) {
    SetCurrentJoyInputBy(goal.input, goal.lerp, goal.length);
    return StopCurrentContinousInput();
  }
  // Blends the length as well as the direction, then sets both outright. From rest towards length
  // 1 with lerp 0.25, the length is 0.25 and then about 0.44.
  SetCurrentJoyInputSingle(Lerp(CurrentJoyInput(), Normalized(goal.input), goal.lerp),
                           Lerp(CurrentInputTotalLenPer(), goal.length, goal.lerp));
}

}  // namespace fathom
