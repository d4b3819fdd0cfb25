/*
 * Turns tuned ranges into a score for an attack and into steps for the enemy's stick. A condition
 * unit rates the current fight by combining five measured values into one weight. A burst is a row
 * of equal steps that share one callback, which picks an aim, turns it into a point near the
 * target and gives the direction there. The moves of a cool-down are worked out in full
 * beforehand. Both generators return a view of a cache inside their object, so the next call on
 * the same object overwrites what the last one returned.
 */
#include "enemies/ai/tactics/AttackTactics.h"

#include <algorithm>
#include <limits>

#include "enemies/ai/AIControllerBridge.h"
#include "enemies/ai/TurnedBy.h"
#include "enemies/groups/GroupGBMonoHosterBase.h"
#include "foundation/utilities/UT_Helper.Random.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/health/HPLogicBase.h"

namespace fathom {
namespace {

using Aim = E_DETAIL_MODE_MOVE_DIR_TYPE;
constexpr Aim kAimAbove = Aim::E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_TOP;
constexpr Aim kAimBelow = Aim::E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_BOTTOM;
constexpr Aim kAimLeft = Aim::E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_LEFT;
constexpr Aim kAimRight = Aim::E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_RIGHT;
constexpr Aim kAimHead = Aim::E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_HEAD;
constexpr Aim kAimTail = Aim::E_DETAIL_MODE_MOVE_DIR_TYPEE_TARGET_POS_TAIL;
constexpr Aim kAimCenter = Aim::E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_CENTER;
constexpr Aim kAimAway = Aim::E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_OFF_CENTER;
constexpr Aim kAimNowhere = Aim::E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_STOP;

// Seconds.
constexpr float kFallbackStep = 0.1f;
constexpr float kLongestBurst = 60;
constexpr float kDurationSlack = 0.0001f;  // added to the far end of the range that a burst's length is drawn from
// A burst's steps are made at once, one entry each.
constexpr int kMostStepsInABurst = 10'000;
// It is part of the reported length only; no step is made for it.
constexpr float kPauseAfterBurst = 0.1f;

}  // namespace

void cStrategyChargerConditionUnit::Describe(Schema<cStrategyChargerConditionUnit>& schema) {
  using Self = cStrategyChargerConditionUnit;
  schema.Field("kType", &Self::kType);
  schema.Field("kDistanceFromTarget", &Self::kDistanceFromTarget);
  schema.Field("kTargetCurrentHPPer", &Self::kTargetCurrentHPPer);
  schema.Field("kTargetDltSwallowAbilityLevel", &Self::kTargetDltSwallowAbilityLevel);
  schema.Field("kGroupMemberNumber", &Self::kGroupMemberNumber);
  schema.Field("kSelfCurrentHPPer", &Self::kSelfCurrentHPPer);
  schema.Field("fFinnalBy", &Self::fFinnalBy);
  schema.Field("bUseThis", &Self::bUseThis);
}

float cStrategyChargerConditionUnit::GetVector3PerValue(Vec3 range, float value) {
  // Both bounds belong to the range. A value outside gives 0, which takes this factor out of the
  // weight but doesn't cancel the others.
  if (value < range.x || value > range.y) return 0;
  const float middle = (range.x + range.y) * 0.5f;
  // The middle of the range sets the scale. For {0, 1} it is 0.5, so with a z of 1 a value of 0.5
  // gives 1. Above 1 its inverse is the divisor: for {0, 10} the middle is 5 and the divisor 0.2,
  // so a value of 4 gives 20. A middle of 0 is replaced, since it can't be divided by.
  const float divisor = middle == 0 ? 0.0001f : middle > 1 ? 1 / middle : middle;
  return std::abs(range.z * value / divisor);
}

float cStrategyChargerConditionUnit::GetFinnalLengthWeight(const AIControllerBridge& enemy) const {
  const RoleEatAttackLogic& self = *enemy.MyRoleEatAttackLogic;
  // The target has to be tested before the factors are built, because they read its health without
  // asking again.
  if (!bUseThis || !enemy.MyWouldAttackTarget || self.OutOfPlay() || self.MyHPLogic()->DeadAlready()) return 0;

  // An enemy without a group counts as having 0 members, which may still lie inside
  // kGroupMemberNumber.
  const int mates = enemy.MyGroupGBMonoHosterBase ? enemy.MyGroupGBMonoHosterBase->MyGroupMemberNum() : 0;
  const float factors[] = {
      GetVector3PerValue(kDistanceFromTarget, enemy.DistanceFromWouldAttackTarget()),
      GetVector3PerValue(kTargetCurrentHPPer, enemy.MyWouldAttackTarget->MyHPkLogicBase()->CurrentHPPer()),
      GetVector3PerValue(kTargetDltSwallowAbilityLevel,
                         static_cast<float>(enemy.DltSwallowAbilityFromWouldAttackTarget())),
      GetVector3PerValue(kGroupMemberNumber, static_cast<float>(mates)),
      GetVector3PerValue(kSelfCurrentHPPer, self.MyHPLogic()->CurrentHPPer()),
  };
  float squares = 0;
  // The factors are combined like the sides of a vector: 3, 4 and three zeros give 5, which
  // fFinnalBy then scales. The largest factor therefore dominates, and the sign of fFinnalBy is
  // lost.
  for (const float factor : factors) squares += factor * factor;
  return std::abs(fFinnalBy * std::sqrt(squares));
}

void cDetailJoyOPParemeter::Describe(Schema<cDetailJoyOPParemeter>& schema) {
  using Self = cDetailJoyOPParemeter;
  schema.Field("kDirType", &Self::kDirType);
  schema.Field("kDistanceFromTargetCenterDurringDirRef", &Self::kDistanceFromTargetCenterDurringDirRef);
  schema.Field("fStepInterval", &Self::fStepInterval);
  // A duration of 0 or less makes a burst of one step.
  schema.Field("kDuration", &Self::kDuration).Range(std::numeric_limits<float>::lowest(), kLongestBurst);
  schema.Field("kEveryTimeJoyLengthRange", &Self::kEveryTimeJoyLengthRange);

  // A step of 0 or less falls back to the usual one; a tiny one would cut the longest burst into too many steps. The
  // burst's length is drawn from the duration's ends in either order.
  const Self& self = schema.Self();
  const float longest = std::max(self.kDuration.x, self.kDuration.y) + kDurationSlack;
  // At the longest burst of 60 s, a step of 0.01 gives about 6,000 steps and passes, while 0.005
  // gives about 12,000 and is refused.
  if (schema.Authored() && self.fStepInterval > 0 && longest / self.fStepInterval > kMostStepsInABurst) {
    schema.Refuse({"fStepInterval", "kDuration"},
                  fmt::format("is {}, which cuts a burst of {} s into more than {} steps", self.fStepInterval, longest,
                              kMostStepsInABurst));
  }
}

std::span<const AutoJoyInputSystem::AimedStep> cDetailJoyOPParemeter::GenerateAutoJoyInputArray(float& seconds) {
  const float step = fStepInterval > 0 ? fStepInterval : kFallbackStep;
  // The drawn length is rounded up to whole steps. A draw of 0.95 s with a step of 0.2 makes 5
  // steps, and `seconds` becomes 1.1 with the pause. A draw of 0 or less still makes one step.
  const int steps = std::max(CeilToInt(UT_Helper::GetRandomValueInVector2Range(kDuration) / step), 1);
  seconds = step * static_cast<float>(steps) + kPauseAfterBurst;
  // The steps hold a callback and not a direction, so the aim is worked out from where the target
  // is when the callback runs. It captures this object, which must stay alive and in place for as
  // long as the steps are in use.
  kForAutoInputCache.assign(steps, {[this] { return GetCurrentJoyInput(); }, step});
  return kForAutoInputCache;
}

std::optional<Pair<Vec2, float>> cDetailJoyOPParemeter::GetCurrentJoyInput() const {
  // The methods that work out the direction use the bridge and the target without testing them, so
  // this test has to come first. No value means that there is nothing to aim at.
  if (!MyAIControllerBridge || !MyAIControllerBridge->MyWouldAttackTarget || kDirType.empty()) return std::nullopt;
  const Vec2 direction = GetStandardJoyInputByDetailModeMoveDirType(GetSuitableMoveDirType());
  return Pair<Vec2, float>(direction, UT_Helper::GetRandomValueInVector2Range(kEveryTimeJoyLengthRange));
}

Aim cDetailJoyOPParemeter::GetSuitableMoveDirType() const {
  if (!MyAIControllerBridge || kDirType.empty()) return kAimNowhere;
  // A single entry is taken as it is; the rules of pursuit matter only when there is a choice.
  if (kDirType.size() == 1) return kDirType.front();
  // Drawn in advance as the fallback, for when no rule holds or none that holds has its aim in the
  // list.
  const Aim anyListed = Random::Pick(kDirType);
  return AimInPursuit().value_or(anyListed);
}

std::optional<Aim> cDetailJoyOPParemeter::AimInPursuit() const {
  const AIControllerBridge& enemy = *MyAIControllerBridge;
  const bool onLeft = enemy.OnLeftOfWouldAttackTargetInWorldTrans();
  const bool onRight = enemy.OnRightOfWouldAttackTargetInWorldTrans();
  const bool onTop = enemy.OnTopOfWouldAttackTargetInWorldTrans();
  const bool headsLeft = enemy.WouldAttTargetExistXLeftValue();
  const bool headsRight = enemy.WouldAttTargetExistXRightValue();
  const bool headsUp = enemy.WouldAttTargetExistYUpValue();
  const bool headsDown = enemy.WouldAttTargetExistYDownValue();

  const bool alongX = enemy.OverlapXDirOfForwardWithTarget();
  // Pairs the enemy's side with the opposite heading, as in left of a target that heads right. The
  // next line pairs it with the same heading. Both need the overlap along x.
  const bool ahead = alongX && ((onLeft && headsRight) || (onRight && headsLeft));
  const bool behind = alongX && ((onLeft && headsLeft) || (onRight && headsRight));
  const bool aboveAlongY = enemy.OverlapYDirOfForwardWithTarget() && onTop;

  // In order of preference.
  const Pair<bool, Aim> rules[] = {
      {ahead, kAimTail},
      {behind && onTop, kAimAbove},
      {behind && onTop, kAimBelow},
      {aboveAlongY && headsDown, kAimTail},
      {aboveAlongY && onLeft, kAimLeft},
      {aboveAlongY && onRight, kAimRight},
      {aboveAlongY && headsUp, kAimTail},
  };
  for (const auto& [holds, aim] : rules) {
    // A rule whose aim isn't listed is passed over, and the search goes on. With only left and
    // right listed, `ahead` yields nothing, and a later rule may still choose the left.
    if (holds && std::ranges::count(kDirType, aim) > 0) return aim;
  }
  return std::nullopt;
}

Vec2 cDetailJoyOPParemeter::GetStandardJoyInputByDetailModeMoveDirType(Aim aim) const {
  // The distance is drawn anew for each call, so the steps of one burst can aim at different
  // points around the same target.
  const Vec3 point = AimPoint(aim, UT_Helper::GetRandomValueInVector2Range(kDistanceFromTargetCenterDurringDirRef));
  return Normalized(Vec2(point - MyAIControllerBridge->MyLocationPos()));
}

Vec3 cDetailJoyOPParemeter::AimPoint(Aim aim, float distance) const {
  const AIControllerBridge& enemy = *MyAIControllerBridge;
  switch (aim) {
    case kAimAbove: return enemy.PositionOfMyWouldAttackTargetDistancedOnWorldPosTopOf(distance);
    case kAimBelow: return enemy.PositionOfMyWouldAttackTargetDistancedOnWorldPosBottomOf(distance);
    case kAimLeft: return enemy.PositionOfMyWouldAttackTargetDistancedOnWorldPosLeftOf(distance);
    case kAimRight: return enemy.PositionOfMyWouldAttackTargetDistancedOnWorldPosRightOf(distance);
    case kAimHead: return enemy.PositionOfMyWouldAttackTargetDistancedForwrard(distance);
    case kAimTail: return enemy.PositionOfMyWouldAttackTargetDistancedBackwrard(distance);
    case kAimCenter: return enemy.POsitionOfMyWouldAttackTargetCenterPos();
    case kAimAway: return enemy.PositionOfMyWouldAttackTargetDistancedOnWorldPosOffCenter(distance);
    // The enemy's own position leaves a difference of zero, so there is no direction to go in.
    case kAimNowhere: return enemy.MyLocationPos();
  }
  return Vec3(0);
}

void cAttackColdDownActionIni::Describe(Schema<cAttackColdDownActionIni>& schema) {
  using Self = cAttackColdDownActionIni;
  schema.Field("fTriggerFightWaitTimeLen_", &Self::fTriggerFightWaitTimeLen_);
  schema.Field("kFightColdTimeRange", &Self::kFightColdTimeRange);
  schema.Field("kColdDownAnimatorSpeed", &Self::kColdDownAnimatorSpeed);
  schema.Field("fCold2MovePer", &Self::fCold2MovePer);
  // Only the upper end is bounded. With 0 or less the loop in GenerateAutoMoveInput doesn't run,
  // and the cool-down has no moves.
  schema.Field("iMoveNum", &Self::iMoveNum).Range(std::numeric_limits<int>::lowest(), 100);
  schema.Field("kMoveDirRandomEure", &Self::kMoveDirRandomEure);
  schema.Field("kMoveJoyLengthRange", &Self::kMoveJoyLengthRange);
  schema.Field("bIfCloseAttackSwitchWhenInCold", &Self::bIfCloseAttackSwitchWhenInCold);
}

std::span<const AutoJoyInputSystem::FixedStep> cAttackColdDownActionIni::GenerateAutoMoveInput(
    const AIControllerBridge& enemy, float seconds) {
  kTempCache.clear();
  // The cache is emptied before this return, so the caller gets an empty view and not the moves of
  // an earlier cool-down.
  if (!enemy.MyWouldAttackTarget || seconds <= 0) return kTempCache;
  for (int move = 0; move < iMoveNum; ++move) {
    // Each move gets its own random turn from the direction away from the target. That direction
    // is fixed now, unlike the aim of a burst, so the moves don't react if the target swims
    // elsewhere.
    const Vec2 away =
        TurnedBy(enemy.DirWouldAttackTarget2Me(), UT_Helper::GetRandomValueInVector2Range(kMoveDirRandomEure));
    // The time is shared out evenly: 1.2 s over 3 moves gives 0.4 s each. The divisor can't be 0
    // here, since the loop runs only for a positive iMoveNum.
    kTempCache.emplace_back(away * Random::Within(kMoveJoyLengthRange), seconds / static_cast<float>(iMoveNum));
  }
  return kTempCache;
}

}  // namespace fathom
