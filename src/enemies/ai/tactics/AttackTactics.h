#pragma once

// The records that say how one kind of enemy fights: how much it likes each strategy, how it moves in one, and how it
// rests between them.

#include <optional>
#include <vector>

#include "enemies/steering/AutoJoyInputSystem.h"
#include "platform/core/Enum.h"

namespace fathom {

class AIControllerBridge;

FATHOM_ENUM(E_ATTACK_STRATEGY, E_ATTACK_STRATEGY_ATT, E_ATTACK_STRATEGY_DODGE, E_ATTACK_STRATEGY_WANDERING);

/// Where a step aims: at a point around the target, away from it, or nowhere.
FATHOM_ENUM(E_DETAIL_MODE_MOVE_DIR_TYPE, E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_TOP,
            E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_BOTTOM, E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_LEFT,
            E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_RIGHT, E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_HEAD,
            E_DETAIL_MODE_MOVE_DIR_TYPEE_TARGET_POS_TAIL, E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_CENTER,
            E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_OFF_CENTER, E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_STOP);

/// How much an enemy likes one strategy just now. Five things count, each while it lies in its (min, max, scale).
struct cStrategyChargerConditionUnit {
  static void Describe(Schema<cStrategyChargerConditionUnit>& schema);

  /// The value times the scale, over the range's middle; but a middle above 1 multiplies, and one of 0 counts as tiny.
  static float GetVector3PerValue(Vec3 range, float value);
  float GetFinnalLengthWeight(const AIControllerBridge& enemy) const;
  float GetMaxChargeDistance() const { return kDistanceFromTarget.y; }

  E_ATTACK_STRATEGY kType{};  // only a label
  Vec3 kDistanceFromTarget{0, 10, 1};
  Vec3 kTargetCurrentHPPer{0, 1, 1};
  Vec3 kTargetDltSwallowAbilityLevel{-5, 5, 1};
  Vec3 kGroupMemberNumber{0, 8, 1};
  Vec3 kSelfCurrentHPPer{0, 1, 1};
  float fFinnalBy = 1.0f;
  bool bUseThis = true;
};

/// The moves of one strategy: a burst of short steps, each aimed anew at a point around the target.
class cDetailJoyOPParemeter {
 public:
  using Aim = E_DETAIL_MODE_MOVE_DIR_TYPE;

  static void Describe(Schema<cDetailJoyOPParemeter>& schema);

  /// The steps call back into this record, and are good until its next burst. `seconds` receives the burst's time.
  std::span<const AutoJoyInputSystem::AimedStep> GenerateAutoJoyInputArray(float& seconds);
  /// The direction and stick length of a step that starts now.
  std::optional<Pair<Vec2, float>> GetCurrentJoyInput() const;
  Aim GetSuitableMoveDirType() const;
  Vec2 GetStandardJoyInputByDetailModeMoveDirType(Aim aim) const;

  std::vector<Aim> kDirType{Aim::E_DETAIL_MODE_MOVE_DIR_TYPE_TARGET_POS_STOP};
  Vec2 kDistanceFromTargetCenterDurringDirRef{1, 5};
  float fStepInterval = 0.2f;
  Vec2 kDuration{1.225f, 2.25f};
  Vec2 kEveryTimeJoyLengthRange{0.75f, 1.0f};
  Ref<AIControllerBridge> MyAIControllerBridge;

 private:
  /// The aim that suits two fish who swim the same way, if it is listed.
  std::optional<Aim> AimInPursuit() const;
  Vec3 AimPoint(Aim aim, float distance) const;

  std::vector<AutoJoyInputSystem::AimedStep> kForAutoInputCache;
};

/// The breather that an enemy takes after some seconds of fighting, and in which it may back off.
class cAttackColdDownActionIni {
 public:
  static void Describe(Schema<cAttackColdDownActionIni>& schema);

  /// Moves away from the target that fill `seconds`; none without a target. Good until the next call.
  std::span<const AutoJoyInputSystem::FixedStep> GenerateAutoMoveInput(const AIControllerBridge& enemy, float seconds);

  float fTriggerFightWaitTimeLen_ = 5.0f;
  Vec2 kFightColdTimeRange{1.5f, 10.0f};
  Vec2 kColdDownAnimatorSpeed{1.0f, 1.5f};  // a draw above 1 divides the speed
  float fCold2MovePer = 0.55f;              // the chance of backing off
  int iMoveNum = 3;
  Vec2 kMoveDirRandomEure{-60, 60};
  Vec2 kMoveJoyLengthRange{0.5f, 0.65f};
  bool bIfCloseAttackSwitchWhenInCold = true;

 private:
  std::vector<AutoJoyInputSystem::FixedStep> kTempCache;
};

}  // namespace fathom
