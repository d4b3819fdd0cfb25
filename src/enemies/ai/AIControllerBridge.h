#pragma once

#include <utility>

#include "enemies/ai/AIStateType.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/Enum.h"

namespace fathom {

class Animator;
class AnimatorHelper;
class AutoJoyInputSystem;
class EnemyJoyControlerBase;
class GroupGBMonoHosterBase;
class RoleAttackedTargetUnitAgent;
class RoleEatAttackLogic;
class RoleFace2ControllerBase;
class SpeedControllerBase;

FATHOM_ENUM(AI_RANGE_TYPE, AI_RANGE_TYPE_RECT, AI_RANGE_TYPE_CYCLE);

/// What an enemy's AI states share: the fish's parts, its home, whom it hunts and whom it flees. It answers their
/// questions and decides nothing. It sits on the root beside the AI's animator, and forgets its life when recycled.
class AIControllerBridge : public EventRegeisterWrapMono<AIControllerBridge> {
 public:
  using Agent = Ref<RoleAttackedTargetUnitAgent>;

  static void Describe(Schema<AIControllerBridge>& schema);

  /// The oldest role in play within `range` that is no group mate and at least `levelsAbove` swallow levels stronger.
  static Agent FindInRangeHigherSwallowLevelTargetOrAttacker(const AIControllerBridge& searcher, float range,
                                                             int levelsAbove, bool onlyCheckMain);

  int MyGBSID() const { return GetObject().Id(); }
  /// How often the enemy has been switched off: a new number for each life of a pooled object.
  int Life() const { return life_; }
  Vec3 MyLocationPos() const { return GetObject().Position(); }
  Vec3 MyForward() const;
  bool IsGroupMate(const RoleAttackedTargetUnitAgent& other) const;

  /// The handler lasts for this life.
  template <IEvent E, class Handler>
  void RegeistEvent2StoreInMyself(Handler handler) {
    AddRegeistID<E>(std::move(handler));
  }

  /// A fish that has gone back to its pool is neither prey nor danger.
  void ForgetInactiveRoles();

  // Home.

  Vec3 MyBornPosition() const { return kMyBornPosition; }
  /// Also moves the enemy there.
  void SetMyBornPosition(Vec3 position);
  Vec3 Dir2Born() const { return Normalized(kMyBornPosition - MyLocationPos()); }
  Vec2 Dir2BornForJoy() const { return Normalized(Vec2(kMyBornPosition - MyLocationPos())); }
  float DistanceFromBorn() const { return Distance(kMyBornPosition, MyLocationPos()); }
  float DistanceFromBornPow() const { return LengthSquared(kMyBornPosition - MyLocationPos()); }
  bool IfCurrentPositionInMyAIRange() const;

  // The target. Without one, every answer is 0, false or the zero vector.

  float DistanceFromWouldAttackTarget() const { return Length(OffsetFromTarget()); }
  bool IfDistanceFromWouldAttackTargetInRange(float range) const;
  /// This fish's swallow level less the target's.
  int DltSwallowAbilityFromWouldAttackTarget() const;
  Vec3 DirWouldAttackTarget2Me() const;

  Vec3 POsitionOfMyWouldAttackTargetCenterPos() const { return BesideTarget(Vec3(0)); }
  /// Ahead of its head.
  Vec3 PositionOfMyWouldAttackTargetDistancedForwrard(float distance) const;
  /// Behind its tail.
  Vec3 PositionOfMyWouldAttackTargetDistancedBackwrard(float distance) const;
  Vec3 PositionOfMyWouldAttackTargetDistancedOnWorldPosTopOf(float d) const { return BesideTarget(kUp * d); }
  Vec3 PositionOfMyWouldAttackTargetDistancedOnWorldPosBottomOf(float d) const { return BesideTarget(-kUp * d); }
  Vec3 PositionOfMyWouldAttackTargetDistancedOnWorldPosLeftOf(float d) const { return BesideTarget(-kRight * d); }
  Vec3 PositionOfMyWouldAttackTargetDistancedOnWorldPosRightOf(float d) const { return BesideTarget(kRight * d); }
  /// Beyond this fish, on the line from the target.
  Vec3 PositionOfMyWouldAttackTargetDistancedOnWorldPosOffCenter(float distance) const;

  // The first two tell on which side the target is, and the other two on which side this fish is.
  bool OnLeftOfWouldAttackTargetInWorldTrans() const { return OffsetFromTarget().x > 0; }
  bool OnRightOfWouldAttackTargetInWorldTrans() const { return OffsetFromTarget().x < 0; }
  bool OnTopOfWouldAttackTargetInWorldTrans() const { return OffsetFromTarget().y > 0; }
  bool OnBottomOfWouldAttackTargetInWorldTrans() const { return OffsetFromTarget().y < 0; }

  // Whether both swim the same way along an axis.
  bool OverlapXDirOfForwardWithTarget() const { return TargetForward().x * MyForward().x > 0; }
  bool OverlapYDirOfForwardWithTarget() const { return TargetForward().y * MyForward().y > 0; }

  // Where the target is heading.
  bool WouldAttTargetExistXLeftValue() const { return TargetForward().x < 0; }
  bool WouldAttTargetExistXRightValue() const { return TargetForward().x > 0; }
  bool WouldAttTargetExistYUpValue() const { return TargetForward().y > 0; }
  bool WouldAttTargetExistYDownValue() const { return TargetForward().y < 0; }

  Vec2 kMyMaxRange{80, 0};  // from home: a circle's radius in x, or a rectangle's half extents
  AI_RANGE_TYPE kRangeType = AI_RANGE_TYPE::AI_RANGE_TYPE_CYCLE;
  float fFunctionalCheckDistance = 2.5f;  // how far ahead it feels for rock
  Vec2 kFunctionalRetreatTimeDuration{1.0f, 2.2f};

  // Written by the states.
  AI_STATE_TYPE CurrentAIState = AI_STATE_TYPE::AI_STATE_INVALID;
  AI_STATE_TYPE LastAIState = AI_STATE_TYPE::AI_STATE_INVALID;
  AI_STATE_TYPE LastTrigger2AIState = AI_STATE_TYPE::AI_STATE_INVALID;  // a state that may not be asked for
  Agent MyWouldAttackTarget;
  Agent LastThreatEnemy;
  float FunctionalRetreatTimeLeft = -1.0f;    // above 0 while it turns back from rock or from the edge of its range
  float TargetSearchProtectionDelay = -1.0f;  // above 0 while it looks for no target

  // Found at creation.
  Ref<Animator> MyAIAnimator;
  Agent MyRoleAttackedTargetUnitAgent;
  Ref<RoleEatAttackLogic> MyRoleEatAttackLogic;
  Ref<EnemyJoyControlerBase> MyEnemyJoyControlerBase;
  Ref<SpeedControllerBase> MySpeedControllerBase;
  Ref<RoleFace2ControllerBase> MyRoleFace2ControllerBase;
  Ref<GroupGBMonoHosterBase> MyGroupGBMonoHosterBase;
  Ref<AnimatorHelper> MyAnimatorHelper;  // of the model's animator, not the AI's
  Ref<AutoJoyInputSystem> MyAutoJoyInputSystem;

 private:
  void OnCreated() override;
  void OnDisabled() override;

  Vec3 OffsetFromTarget() const;
  Vec3 BesideTarget(Vec3 offset) const;
  Vec3 TargetForward() const;

  Vec3 kMyBornPosition{0};
  int life_ = 0;
};

}  // namespace fathom
