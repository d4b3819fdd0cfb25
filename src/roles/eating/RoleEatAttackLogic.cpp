// The component's life, and its side as the attacker.

#include "roles/eating/RoleEatAttackLogic.h"

#include "app/ClientApp.h"
#include "app/events/RoleEvents.h"
#include "combat/buffs/BuffMonoFishGameCommon.h"
#include "enemies/ai/AIControllerBridge.h"
#include "enemies/groups/GroupGBMonoHosterBase.h"
#include "foundation/containers/Rows.h"
#include "foundation/utilities/UT_Helper.Objects.h"
#include "movement/facing/RoleFace2ControllerBase.h"
#include "movement/input/MainRoleJoyControlerBaseLogic.h"
#include "movement/speed/RolePhyHelper.h"
#include "movement/water/RoleJumpWaterBaseLogic.h"
#include "platform/content/Schema.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "roles/animation/AnimatorHelper.h"
#include "roles/eating/RoleAttackedTargetUnitAgent.h"
#include "roles/effects/TransEffectHosterCommon.h"
#include "roles/health/HPLogicBase.h"

namespace fathom {
namespace {

constexpr int kLevelAboveAll = 2147433647;

struct PlayersEatLogic {
  Ref<RoleEatAttackLogic> logic;
};

bool GameIsPaused() {
  // Without an app the game counts as running.
  const Ref<ClientApp> app = ClientApp::kInstance();
  return app && app->Paused();
}

}  // namespace

FATHOM_REGISTER(RoleEatAttackLogic);

void cEatAnimatorParemeterUnit::Describe(Schema<cEatAnimatorParemeterUnit>& schema) {
  schema.Field("kType", &cEatAnimatorParemeterUnit::kType);
  schema.Field("fValue", &cEatAnimatorParemeterUnit::fValue);
  schema.Field("fDuration", &cEatAnimatorParemeterUnit::fDuration);
}

void RoleEatAttackLogic::Describe(Schema<RoleEatAttackLogic>& schema) {
  using Self = RoleEatAttackLogic;
  schema.Field("bIfMainRoleFish", &Self::bIfMainRoleFish);
  schema.Field("kSwallowTarget2MyMousePos", &Self::kSwallowTarget2MyMousePos);
  schema.Field("kMyShowPartTrans", &Self::kMyShowPartTrans);

  schema.Field("bIfCouldAttack", &Self::bIfCouldAttack);
  schema.Field("bIfCouldSwallow", &Self::bIfCouldSwallow);
  schema.Field("bCanNotAttackNPC", &Self::bCanNotAttackNPC);
  schema.Field("bIfCouldAttackMyGroupMember", &Self::bIfCouldAttackMyGroupMember);
  schema.Field("iSwallowAbilityLevel", &Self::iSwallowAbilityLevel);
  schema.Field("fAttackTestValue", &Self::fAttackTestValue);
  schema.Field("fAttackSwallowInterval", &Self::fAttackSwallowInterval);
  schema.Field("bIfCareOtherFishSwallowedOverEvent", &Self::bIfCareOtherFishSwallowedOverEvent);
  schema.Field("fShowUnattackedableInterval", &Self::fShowUnattackedableInterval);

  schema.Field("bIfMyAttackMakeTargetStopJoyForAShortTime", &Self::bIfMyAttackMakeTargetStopJoyForAShortTime);
  schema.Field("fChangeTarget2OnHitPer", &Self::fChangeTarget2OnHitPer);
  schema.Field("fTargetFreezeAgainColdTimeByMyAttack", &Self::fTargetFreezeAgainColdTimeByMyAttack);

  schema.Field("kEatAnimatorParemeterUnits", &Self::kEatAnimatorParemeterUnits);
  schema.Field("MoveAnimaterChangeLerpTime", &Self::MoveAnimaterChangeLerpTime);
  schema.Field("fChangeEatKindAtOnceBeforeCurrentEatAniFinishedDuration",
               &Self::fChangeEatKindAtOnceBeforeCurrentEatAniFinishedDuration);

  schema.Field("bIfCouldBeEaten", &Self::bIfCouldBeEaten);
  schema.Field("cfBeEatenHPLessThanPer", &Self::cfBeEatenHPLessThanPer);
  schema.Field("cfBeEatenHPLessThanVal", &Self::cfBeEatenHPLessThanVal);

  schema.Field("fBeSwallowedTimeDuration", &Self::fBeSwallowedTimeDuration);
  schema.Field("fBeSwallowingChangePosLerpTime", &Self::fBeSwallowingChangePosLerpTime);
  schema.Field("bBeSwallowingChangePosUseSLERP", &Self::bBeSwallowingChangePosUseSLERP);
  schema.Field("fBeSwallowingChangeSizeLerp", &Self::fBeSwallowingChangeSizeLerp);
  schema.Field("bBeSwallowingChangeSizeUseSLERP", &Self::bBeSwallowingChangeSizeUseSLERP);
  schema.Field("fZoomMin2BeSwallowedSizeMin", &Self::fZoomMin2BeSwallowedSizeMin);
  schema.Field("fZoomMin2BeSwallowedSizeMax", &Self::fZoomMin2BeSwallowedSizeMax);
  schema.Field("fWaitHowLong2ReturnDeepDarkAfterDeath", &Self::fWaitHowLong2ReturnDeepDarkAfterDeath);
}

Ref<RoleEatAttackLogic> RoleEatAttackLogic::sMainRoleEatAttackLogic() { return Global<PlayersEatLogic>().logic; }

void RoleEatAttackLogic::OnCreated() {
  Object& role = GetObject();
  // The health logic, the animator and the agent are used later without a check, so a role must
  // have them. Physics, effects, facing, group and water logic are checked and may be missing.
  hpLogic_ = role.Find<HPLogicBase>();
  physics_ = role.Find<RolePhyHelper>();
  ai_ = role.Find<AIControllerBridge>();
  group_ = role.Find<GroupGBMonoHosterBase>();
  effects_ = role.Find<TransEffectHosterCommon>();
  input_ = role.Find<InputControlerPublicLogic>();
  waterLogic_ = role.Find<RoleJumpWaterBaseLogic>();
  buffs_ = role.Find<BuffMonoFishGameCommon>();
  agent_ = role.Find<RoleAttackedTargetUnitAgent>();
  animator_ = role.FindBelow<AnimatorHelper>();
  facing_ = role.FindBelow<RoleFace2ControllerBase>();
  // The child must exist, because the result of the search is used at once. The searches check its
  // collider themselves and find nobody if it is unusable.
  attackBox_ = UT_Helper::FindFirstRightChildTransByName(&role, "MyAttackRangeCollider")->Find<Collider>();

  couldAttackSrc_ = bIfCouldAttack;
  BeEatCreated();
  if (bIfMainRoleFish && waterLogic_) waterLogic_->bCouldExchangeWaterArea = true;
}

void RoleEatAttackLogic::OnStarted() {
  // Nothing else sets this, so sMainRoleEatAttackLogic gives none until the player's fish has
  // started.
  if (bIfMainRoleFish) Global<PlayersEatLogic>().logic = this;
}

void RoleEatAttackLogic::OnEnabled() {
  // Runs at every enabling, so a fish that comes back from a pool brings neither old victims nor
  // dizziness with it.
  kUnderSwallowedTargetSIDs.clear();
  Set2Dizzy(false);
}

void RoleEatAttackLogic::OnFrameUpdate() {
  // A flight that ends here parks the fish, and the countdown below then leaves it alone, so one
  // frame can't send it away twice.
  OnLoopChargeBeSwallowing();
  OnLoopChargeDeathDissappearFunction(false);
  if (!GetObject().IsActive()) return;  // either may have sent it to its pool
  OnLoopAttack(false, nullptr, false, false, false);
  OnLoopResetMyEatParemeterVal();
}

bool RoleEatAttackLogic::InRushStatus() const {
  if (!bIfMainRoleFish) return false;
  const auto controls = input_.As<MainRoleJoyControlerBaseLogic>();
  return controls && controls->CurrentInRushOP();
}

int RoleEatAttackLogic::SwallowAbilityLevelUse() const {
  // Both sides of a level comparison come through here, so this flag protects its owner as well as
  // feeding it: an attacker with an ordinary level falls below kLevelAboveAll and fails the level
  // test.
  if (SwallowEverythingCouldBeEaten) return kLevelAboveAll;
  return GetMySwallowAbilityLevel ? GetMySwallowAbilityLevel() : iSwallowAbilityLevel;
}

float RoleEatAttackLogic::GetMyAttackHurtValue() const {
  // The sign doesn't matter for a bite, as GetMyUnderAttackHurtValue takes the absolute value.
  return pFunGetMyAttackValueABS ? pFunGetMyAttackValueABS() : fAttackTestValue;
}

// Force passes over bIfCouldAttack, the interval and bIfCouldSwallow, but not over death, being
// swallowed, a pause or an unsuitable animator state. Null targets mean those that the fish's own
// search finds. A forced attack that gets past the first checks also restarts the interval for the
// automatic ones.
bool RoleEatAttackLogic::ForceExcuteSingleAttack(const List* targets, bool omitSwallow, bool omitAttack,
                                                 bool omitEatAnimation) {
  return OnLoopAttack(true, targets, omitSwallow, omitAttack, omitEatAnimation);
}

void RoleEatAttackLogic::Set2TriggerNextAttackTimeStamp() {
  // Sets the time safely into the past, so the next tick may attack at once: at 100 with an
  // interval of 0.5 the stamp becomes 98.5.
  fNextAttackTimeStamp = Time::Real() - fAttackSwallowInterval - 1;
}

bool RoleEatAttackLogic::OnLoopAttack(bool force, const List* targets, bool omitSwallow, bool omitAttack,
                                      bool omitEatAnimation) {
  if (!force && !bIfCouldAttack) return false;
  const double now = Time::Real();
  if (!force && now < fNextAttackTimeStamp) return false;
  if (hpLogic_->DeadAlready() || BeSwallowing() || GameIsPaused()) return false;

  // Set before the animator is asked, so an attack that the state forbids still uses up its
  // interval. The next automatic try comes an interval later and not in the next frame.
  fNextAttackTimeStamp = now + fAttackSwallowInterval;
  if (!StatePermitsAttack()) return false;

  // The handlers of a swallow may search or attack again, so the walk is over a list that nothing else can reach.
  // It borrows its memory from the tick before.
  List walked = std::move(targetsOfTick_);
  // This assignment copies. CollectTargets returns the shared search list, which a search made by
  // a handler would clear in the middle of the walk.
  walked = targets ? *targets : CollectTargets();
  // Swallowing goes first, and a single success skips the bites for this tick. Bites are tried
  // when nothing was swallowed or swallowing was omitted.
  const bool ate = (!omitSwallow && ExcuteMySwallow(force, walked)) || (!omitAttack && ExcuteMyAttack(walked));
  // Handed back only after the walk. An attack nested in it has meanwhile left its own list here,
  // which this one replaces.
  targetsOfTick_ = std::move(walked);

  // A landed bite counts as eating too, so it plays the same animations as a swallow.
  if (ate && !omitEatAnimation) {
    ChangeMyAnimatorEatParemeter(
        static_cast<EatKind>(Random::Int(static_cast<int>(EatKind::EM_EatAnimatorParemeter_PType_BIG),
                                         static_cast<int>(EatKind::EM_EatAnimatorParemeter_PType_End))));
  }
  return ate;
}

// Forced attacks are held to these states as well, since OnLoopAttack asks here whatever its
// `force` says.
bool RoleEatAttackLogic::StatePermitsAttack() const {
  using enum FISH_ROLE_ANIMATOR_STATE;
  const auto state = static_cast<FISH_ROLE_ANIMATOR_STATE>(animator_->MyCurrentState);
  return state == FISH_ROLE_ANIMATOR_STATE_IDLE || state == FISH_ROLE_ANIMATOR_STATE_MOVE ||
         state == FISH_ROLE_ANIMATOR_STATE_ATTACK || state == FISH_ROLE_ANIMATOR_STATE_SKILL;
}

const RoleEatAttackLogic::List& RoleEatAttackLogic::CollectTargets() {
  const float scale = agent_->FinnalAttackRangePerBy();
  // An attacker that is barred from NPCs tests the player's fish alone. The others leave out
  // themselves and whoever is being swallowed or parked.
  return CanNotAttackNPC() ? GetMainPlayerRoleEatAttackLogic(scale)
                           : GetAllRoleAttackLogicInMyAttackRange(scale, true, true, true);
}

bool RoleEatAttackLogic::MayAttack(const Ref<RoleEatAttackLogic>& target) const {
  // Asked for each target just before it is tried, and not only when the list is built: a handler
  // set off by an earlier target may have changed this one, and a list given by the caller was
  // never filtered.
  if (!target || target->OutOfPlay() || target->BeSwallowing() || !target->CouldBeAttack()) return false;
  // A fish without a group may attack anyone. With one, its fellow members are spared unless the
  // setting allows them.
  return bIfCouldAttackMyGroupMember || !group_ || !group_->IfTargetWithSameGroupOfMine(target->group_);
}

bool RoleEatAttackLogic::ExcuteMySwallow(bool force, const List& targets) {
  if (!force && !bIfCouldSwallow) return false;
  // A forced swallow ignores level and health unless SwallowConsiderLevelConditionWhenForced is
  // set. An automatic one never does.
  const bool limitless = force && !SwallowConsiderLevelConditionWhenForced;
  std::vector<int> victims;
  for (const Ref<RoleEatAttackLogic>& target : targets) {
    if (MayAttack(target) && target->TryBeSwalled(*this, limitless)) victims.push_back(target->MyGBSID());
  }
  if (victims.empty()) return false;

  // Announced once after the walk, with all victims together: three fish swallowed in one tick
  // make one event with three ids and one effect.
  AnnounceSwallowed(victims);
  // Remembered only by a fish that cares how the swallowing ends. OnEnabled empties the set.
  if (bIfCareOtherFishSwallowedOverEvent) kUnderSwallowedTargetSIDs.insert(victims.begin(), victims.end());
  return true;
}

// Also called by TryUnderAttacked on the target's side, when a bite turns into a swallow.
void RoleEatAttackLogic::AnnounceSwallowed(const std::vector<int>& victims) {
  EventManager::Call(E_SwallowObjs{MyGBSID(), victims});
  if (effects_) effects_->OpenPhagotrophyEffect();
}

bool RoleEatAttackLogic::ExcuteMyAttack(const List& targets) {
  bool landed = false;
  for (const Ref<RoleEatAttackLogic>& target : targets) {
    // The dead are skipped here, because another bite would start their countdown to disappearing
    // afresh.
    if (!MayAttack(target) || target->hpLogic_->DeadAlready()) continue;
    const Bite bite = target->TryUnderAttacked(*this);
    // One landed bite is enough for success, but the walk goes on, so a single attack can hurt
    // several targets.
    if (bite == Bite::kLanded) landed = true;
    if (bite == Bite::kRefusedForLevel) TryTriggerUnattackableShowEvent(*target, Time::Real());
  }
  return landed;
}

bool RoleEatAttackLogic::IfThisTimeShotTarget2OnHit(const RoleEatAttackLogic& target) const {
  if (&target == this || !target.bIfMainRoleFish || !bIfMyAttackMakeTargetStopJoyForAShortTime) return false;
  // The setting is a chance from 0 to 1: at 0.3 a roll of 0.25 passes and one of 0.3 doesn't, so 0
  // switches the stun off.
  if (Random::Float(0, 1) >= fChangeTarget2OnHitPer) return false;
  // The target keeps the times, by attacker. TryUnderAttacked renews this one through
  // RefreshColdCache after a stun, so an attacker can't stun again until its own time has run out.
  const auto immunity = target.kDictFreezeCache.find(MyGBSID());
  return immunity == target.kDictFreezeCache.end() || Time::Real() > immunity->second;
}

void RoleEatAttackLogic::TryTriggerUnattackableShowEvent(RoleEatAttackLogic& target, double now) {
  if (!bIfMainRoleFish || &target == this) return;
  // The first refusal by a target inserts the time and is announced at once. Later ones wait until
  // more than the interval has passed: with 3 seconds and a notice at 10, a refusal at 12 is
  // silent and one at 13.5 is announced.
  const auto [lastNotice, isFirst] = kDictShowUnAttackableCache.try_emplace(target.MyGBSID(), now);
  if (!isFirst && now - lastNotice->second <= fShowUnattackedableInterval) return;
  lastNotice->second = now;
  EventManager::Call(E_CouldNotAttackWhileAbility{this, &target});
}

void RoleEatAttackLogic::ChangeMyAnimatorEatParemeter(EatKind kind) {
  const auto* row = FindRow(kEatAnimatorParemeterUnits, &cEatAnimatorParemeterUnit::kType, kind);
  // A kind without a row leaves the current animation and its end time as they are.
  if (!row) return;

  if (kind == EatKind::EM_EatAnimatorParemeter_PType_NO) {
    fLastTimeFinishEatAniTimeStamp = -1;
  } else {
    const double now = Time::Real();
    // A new kind is refused until shortly before the current one ends: with an end at 10 and a
    // lead of 0.2, it is refused up to 9.8 and accepted after. The end time of -1 that marks no
    // eating lets any kind through.
    if (now <= fLastTimeFinishEatAniTimeStamp - fChangeEatKindAtOnceBeforeCurrentEatAniFinishedDuration) return;
    fLastTimeFinishEatAniTimeStamp = now + row->fDuration;
  }
  eatKind_ = kind;
  animator_->SetAnimatorStateParemeter_f(cStrAnimatorP_EatKind, row->fValue, MoveAnimaterChangeLerpTime);
}

void RoleEatAttackLogic::OnLoopResetMyEatParemeterVal() {
  // A negative end time means that nothing is playing, so the reset to the neutral kind isn't
  // repeated every frame.
  if (fLastTimeFinishEatAniTimeStamp < 0 || Time::Real() <= fLastTimeFinishEatAniTimeStamp) return;
  ChangeMyAnimatorEatParemeter(EatKind::EM_EatAnimatorParemeter_PType_NO);
}

}  // namespace fathom
