#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "foundation/events/EventOwners.h"
#include "platform/core/Enum.h"

namespace fathom {

class AIControllerBridge;
class AnimatorHelper;
class BuffMonoFishGameCommon;
class Collider;
class GroupGBMonoHosterBase;
class HPLogicBase;
class InputControlerPublicLogic;
class RoleAttackedTargetUnitAgent;
class RoleFace2ControllerBase;
class RoleJumpWaterBaseLogic;
class RolePhyHelper;
class TransEffectHosterCommon;

FATHOM_ENUM(EM_EatAnimatorParemeter_PType, EM_EatAnimatorParemeter_PType_NO, EM_EatAnimatorParemeter_PType_BIG,
            EM_EatAnimatorParemeter_PType_SMALL, EM_EatAnimatorParemeter_PType_End);

/// One kind of chewing: what the animator's "EatKind" becomes, and for how many seconds of real time.
struct cEatAnimatorParemeterUnit {
  static void Describe(Schema<cEatAnimatorParemeterUnit>& schema);

  EM_EatAnimatorParemeter_PType kType{};
  float fValue = 0.0f;
  float fDuration = 0.0f;
};

/// A reason why a fish can't be attacked. Each is set and cleared by itself, so that none ends another.
enum class Protection : std::uint8_t { kSkill, kRevival, kRankUp, kFinalDeath };

/// The mouth of every fish, and its fate in another's. Three times a second it swallows whatever edible lies in its
/// attack box, or else bites it. A swallowed fish shrinks into the eater's mouth and is then parked far outside the
/// level, where its owner recycles it. The owner also supplies the swallow level and the attack value.
class RoleEatAttackLogic : public EventRegeisterWrapMono<RoleEatAttackLogic> {
 public:
  using List = std::vector<Ref<RoleEatAttackLogic>>;
  using EatKind = EM_EatAnimatorParemeter_PType;

  static constexpr std::string_view cStrAnimatorP_EatKind = "EatKind";
  static constexpr float cfDeepDarkPosSingle = -99999.0f;

  static void Describe(Schema<RoleEatAttackLogic>& schema);

  /// The player's fish once it has started, or none.
  static Ref<RoleEatAttackLogic> sMainRoleEatAttackLogic();

  int MyGBSID() const { return GetObject().Id(); }
  Vec3 MyLogicPostion() const { return GetObject().Position(); }
  bool InRushStatus() const;

  // As the attacker.

  /// One tick at once, whatever the interval and the two switches say. Null targets are those in the attack box.
  /// A bite that would kill swallows even with `omitSwallow`.
  bool ForceExcuteSingleAttack(const List* targets = nullptr, bool omitSwallow = false, bool omitAttack = false,
                               bool omitEatAnimation = false);
  /// Makes the next frame's tick fire.
  void Set2TriggerNextAttackTimeStamp();

  int SwallowAbilityLevelUse() const;
  float GetMyAttackHurtValue() const;
  bool CanNotAttackNPC() const { return !bIfMainRoleFish && bCanNotAttackNPC; }
  /// `bIfCouldAttack` as it was authored.
  bool CouldAttackSrc() const { return couldAttackSrc_; }
  EatKind MyCurrentEatAnimatorPType() const { return eatKind_; }

  // No search finds an inactive role. Both lists are the same one, good until the next search by this role.
  const List& GetAllRoleAttackLogicInMyAttackRange(float scale, bool excludeSelf, bool excludeBeingSwallowed,
                                                   bool excludeParked);
  const List& GetMainPlayerRoleEatAttackLogic(float scale);
  /// At any distance, and with any HP.
  Ref<RoleEatAttackLogic> GetNearestAliveRoleInRangeExcludeSelf(std::string_view excludeTag, bool excludeBeingSwallowed,
                                                                bool excludeParked) const;

  // As the target.

  bool CouldBeAttack() const { return protections_ == 0; }
  bool HasProtection(Protection reason) const { return protections_ & BitOf(reason); }
  void SetProtection(Protection reason, bool on);

  /// Whether this fish is weak enough, and of a low enough level, for that one to swallow.
  bool IfSelfCouldBeEaten(const RoleEatAttackLogic& attacker) const;
  /// Never positive.
  float GetMyUnderAttackHurtValue(const RoleEatAttackLogic& attacker) const;

  void EnterOnHitStopForAShortTime();
  void PlayOnHurtEffect(float hurt);
  bool InDizzy() const { return inDizzy_; }
  void Set2Dizzy(bool open);

  // Being swallowed, and leaving play.

  bool BeSwalledByAttacker(const RoleEatAttackLogic& attacker, bool ignoreCouldBeAttack);
  /// It stays true after the flight, until the fish is reborn.
  bool BeSwallowing() const { return fGo2MouthDeepEndTime > 0; }
  void Reset2NotSwallowing();
  Vec3 MyInitLocalScall() const { return kSrcShowPartLocalScall; }
  /// Drawn once, for all the lives of this object.
  Vec3 MySwallowedMinSize();

  /// Parked far outside the level. A fish that has gone on into its pool is not.
  bool ReturnedDeepDark() const;
  bool ReturnedDeepDarkOrDestroied() const { return Destroied || ReturnedDeepDark(); }
  /// Parked, destroyed or inactive, as in a pool: whoever remembers this fish as a target should forget it.
  bool OutOfPlay() const { return !GetObject().IsActive() || ReturnedDeepDarkOrDestroied(); }

  /// Parks the fish, and has it recycled or else destroyed.
  void Go2DeepDark();
  void KillSelf() { Go2DeepDark(); }
  /// Makes a recycled enemy whole again.
  void RebornReset();

  // The other parts of the fish. An AI, a group and a buff host are not on every one.
  const Ref<HPLogicBase>& MyHPLogic() const { return hpLogic_; }
  const Ref<RolePhyHelper>& MyPhHelper() const { return physics_; }
  const Ref<AnimatorHelper>& MyAniHelper() const { return animator_; }
  const Ref<RoleFace2ControllerBase>& MyFace2RotationController() const { return facing_; }
  const Ref<AIControllerBridge>& MyAIControllerBridge() const { return ai_; }
  const Ref<GroupGBMonoHosterBase>& MyGroupGBMonoHosterBase() const { return group_; }
  const Ref<TransEffectHosterCommon>& MyHosterEffectCommon() const { return effects_; }
  const Ref<InputControlerPublicLogic>& MyJoyPublicLogic() const { return input_; }
  const Ref<RoleJumpWaterBaseLogic>& MyRoleJumpWaterBaseLogic() const { return waterLogic_; }
  const Ref<BuffMonoFishGameCommon>& MyBuffMonoFishGameCommon() const { return buffs_; }
  const Ref<RoleAttackedTargetUnitAgent>& MyRoleAttackedTargetUnitAgent() const { return agent_; }
  const Ref<Collider>& MyAttackRangeCollider() const { return attackBox_; }

  bool bIfMainRoleFish = false;
  bool bIfCouldBeEaten = true;
  bool bIfCouldAttack = true;    // the switch of the timed tick
  bool bIfCouldSwallow = true;   // and of its swallowing
  bool bCanNotAttackNPC = true;  // an enemy goes only for the player's fish
  bool bIfCouldAttackMyGroupMember = false;
  int iSwallowAbilityLevel = 10;          // counts while there is no callback
  Ref<Object> kSwallowTarget2MyMousePos;  // the mouth
  Ref<Object> kMyShowPartTrans;           // what shrinks when this fish is swallowed

  bool CouldBeSwallowedByEverything = false;   // edible at any HP
  bool SwallowEverythingCouldBeEaten = false;  // above every swallow level
  bool SwallowConsiderLevelConditionWhenForced = true;
  int SwallowAttackerGBSID = -1;
  bool Destroied = false;

  // Set by the run state on the same object.
  std::function<int()> GetMySwallowAbilityLevel;
  std::function<float()> pFunGetMyAttackValueABS;
  std::function<void()> OnRecyleFun;

 private:
  enum class Bite { kMissed, kRefusedForLevel, kLanded };

  static constexpr unsigned BitOf(Protection reason) { return 1u << static_cast<unsigned>(reason); }

  void OnCreated() override;
  void OnStarted() override;
  void OnEnabled() override;
  void OnFrameUpdate() override;

  bool OnLoopAttack(bool force, const List* targets, bool omitSwallow, bool omitAttack, bool omitEatAnimation);
  bool StatePermitsAttack() const;
  const List& CollectTargets();
  bool MayAttack(const Ref<RoleEatAttackLogic>& target) const;
  bool ExcuteMySwallow(bool force, const List& targets);
  bool ExcuteMyAttack(const List& targets);
  void AnnounceSwallowed(const std::vector<int>& victims);
  bool IfThisTimeShotTarget2OnHit(const RoleEatAttackLogic& target) const;
  void TryTriggerUnattackableShowEvent(RoleEatAttackLogic& target, double now);
  void ChangeMyAnimatorEatParemeter(EatKind kind);
  void OnLoopResetMyEatParemeterVal();

  bool TryBeSwalled(const RoleEatAttackLogic& attacker, bool limitless);
  Bite TryUnderAttacked(RoleEatAttackLogic& attacker);
  void RefreshColdCache(const RoleEatAttackLogic& attacker);

  void BeEatCreated();
  void OnLoopChargeBeSwallowing();
  void OnLoopChargeDeathDissappearFunction(bool force);

  // Attacking. Its times are real seconds.
  float fAttackSwallowInterval = 0.333f;
  double fNextAttackTimeStamp = -1;
  float fAttackTestValue = 100.0f;  // counts while there is no callback
  bool couldAttackSrc_ = true;
  bool bIfCareOtherFishSwallowedOverEvent = false;
  std::unordered_set<int> kUnderSwallowedTargetSIDs;
  float fShowUnattackedableInterval = 1.0f;
  std::unordered_map<int, double> kDictShowUnAttackableCache;  // by target: when the player was last told
  List kRoleEatAttackLogicTempCache;
  List targetsOfTick_;

  // Stunning the player's fish with a bite.
  bool bIfMyAttackMakeTargetStopJoyForAShortTime = false;
  float fChangeTarget2OnHitPer = 0.0f;  // the chance, from 0 to 1
  float fTargetFreezeAgainColdTimeByMyAttack = 4.0f;
  std::unordered_map<int, double> kDictFreezeCache;  // by attacker: until when it can't stun this fish again

  // Chewing.
  std::vector<cEatAnimatorParemeterUnit> kEatAnimatorParemeterUnits;
  float MoveAnimaterChangeLerpTime = 0.2f;
  float fChangeEatKindAtOnceBeforeCurrentEatAniFinishedDuration = 0.25f;
  EatKind eatKind_{};
  double fLastTimeFinishEatAniTimeStamp = -1;

  // Being edible: at or below either.
  float cfBeEatenHPLessThanPer = 0.2f;
  float cfBeEatenHPLessThanVal = 50.001f;
  unsigned protections_ = 0;
  bool inDizzy_ = false;

  // The flight into the mouth.
  float fBeSwallowedTimeDuration = 0.5f;  // real seconds
  float fBeSwallowingChangePosLerpTime = 0.5f;
  bool bBeSwallowingChangePosUseSLERP = true;
  float fBeSwallowingChangeSizeLerp = 0.1f;  // of the way, in each frame
  bool bBeSwallowingChangeSizeUseSLERP = true;
  float fZoomMin2BeSwallowedSizeMin = 0.001f;
  float fZoomMin2BeSwallowedSizeMax = 0.01f;
  Vec3 kSrcShowPartLocalScall{1};
  Vec3 kMySwallowedMinSize{0};
  double fGo2MouthDeepEndTime = -1;
  Ref<Object> kGo2MouthDeepTargetTrans;
  Vec3 lastMouthPosition_{0};
  Vec3 StartPos{0};
  float lerpTime = 0.0f;

  // Death by damage.
  float fWaitHowLong2ReturnDeepDarkAfterDeath = 1.0f;
  float fTimeDurationForDeathDissappear = -1.0f;  // below 0 while it isn't counting
  Vec3 kHellPointWhenDeathOverOrSwallowed{cfDeepDarkPosSingle};

  Ref<HPLogicBase> hpLogic_;
  Ref<RolePhyHelper> physics_;
  Ref<AnimatorHelper> animator_;
  Ref<RoleFace2ControllerBase> facing_;
  Ref<AIControllerBridge> ai_;
  Ref<GroupGBMonoHosterBase> group_;
  Ref<TransEffectHosterCommon> effects_;
  Ref<InputControlerPublicLogic> input_;
  Ref<RoleJumpWaterBaseLogic> waterLogic_;
  Ref<BuffMonoFishGameCommon> buffs_;
  Ref<RoleAttackedTargetUnitAgent> agent_;
  Ref<Collider> attackBox_;
};

}  // namespace fathom
