/*
 * Turns an explosion into a hit on a fish: a push away from the blast, a spell without controls,
 * and a loss of HP if the bomb's source carries one. Both kinds of fish call FindParts before
 * KnockBack, which relies on the references it fills. KnockBack registers a speed callback and a
 * timer; EndKnockBack takes both away when time runs out, another blast lands or the fish is
 * disabled.
 */
#include "combat/bombs/BombTargetFish.h"

#include "app/events/MainRoleEvents.h"
#include "combat/bombs/BombLogicManager.h"
#include "combat/bombs/BombSources.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "movement/input/InputControlerJSInterfaceBase.h"
#include "movement/speed/RolePhyHelper.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogicBase.h"

namespace fathom {

FATHOM_REGISTER(BombTargetEnemyBase);
FATHOM_REGISTER(BombTargetMainBase);

void BombTargetFish::Describe(Schema<BombTargetFish>& schema) {
  schema.Base<BombTargetBase>();
  schema.Field("repelTimeLengh", &BombTargetFish::repelTimeLengh);
  schema.Field("SpeedPW", &BombTargetFish::SpeedPW);
  schema.Field("velocity", &BombTargetFish::velocity);
}

// Called once a frame with the defaults 15 and 30, it reaches 0 after 0.5 s and about -15 after 1
// s. A second caller in the same frame would use the speed up twice as fast.
float BombTargetFish::SpeedPWChange() { return SpeedPWForChange -= velocity * Time::Delta(); }

std::optional<float> BombTargetFish::HurtOf(const cBombRunningVisualObj& bomb) {
  // The pointer form of any_cast gives null for a source of another type instead of throwing, so
  // such a bomb pushes without hurting.
  const auto* source = std::any_cast<BombHurtRunningInfo>(&bomb.SrcBombBindInfo);
  return source ? std::optional(source->fHurt) : std::nullopt;
}

bool BombTargetFish::FindParts() {
  // Only this reference marks the search as done. The other two may stay null, so their users test
  // them.
  if (roleEatAttackLogic) return true;
  roleEatAttackLogic = GetObject().Find<RoleEatAttackLogic>();
  MyPHHelper = GetObject().Find<RolePhyHelper>();
  kJoyControlerBaseLogic = GetObject().Find<InputControlerJSInterfaceBase>();
  if (!roleEatAttackLogic) Log::Error("未找到RoleEatAttackLogic脚本");
  return static_cast<bool>(roleEatAttackLogic);
}

void BombTargetFish::KnockBack(const cBombRunningVisualObj& bomb) {
  // A timer left from an earlier blast would cut the new push short.
  EndKnockBack();
  // Normalizing comes before z is dropped: an offset of (3, 0, 4) gives (0.6, 0), a weaker push
  // than (3, 0, 0) gives.
  Dir = Vec2(Normalized(GetObject().Position() - bomb.MyPostion));
  SpeedPWForChange = SpeedPW;
  if (kJoyControlerBaseLogic) kJoyControlerBaseLogic->Set2Invalid(repelTimeLengh);
  if (!MyPHHelper) return;
  MyPHHelper->AddSinglePSF(
      this, [this] { return GetMyDefaultOnHillMoveSpeed(); }, iPSFSIDWhenGetBomb, "被爆了");
  knockBack_ = UT_Helper::SequenceSingleOP(
      this, [this] { EndKnockBack(); }, repelTimeLengh);
}

void BombTargetFish::EndKnockBack() {
  knockBack_.Kill();
  // The id is zeroed before the removal, so a repeated call finds nothing to remove.
  if (const int sid = std::exchange(iPSFSIDWhenGetBomb, 0); sid != 0 && MyPHHelper)
    MyPHHelper->RemoveSinglePSFBySID(sid);
}

void BombTargetFish::OnDisabled() {
  BombTargetBase::OnDisabled();
  EndKnockBack();
}

void BombTargetEnemyBase::OnGetBomb(const cBombRunningVisualObj& bomb) {
  if (!FindParts()) return;
  KnockBack(bomb);
  roleEatAttackLogic->EnterOnHitStopForAShortTime();
  roleEatAttackLogic->PlayOnHurtEffect(0);

  HPLogicBase& health = *roleEatAttackLogic->MyHPLogic();
  if (const std::optional<float> hurt = HurtOf(bomb)) health.ChangeCurrentHP(-*hurt, false, true);
  // A second blast restarts the push but not a pending removal: with 1 s, a hit at 0.4 s still
  // leaves the removal at 1 s.
  if (!health.DeadAlready() || removal_.IsRunning()) return;
  removal_ = UT_Helper::SequenceSingleOP(
      this, [this] { roleEatAttackLogic->KillSelf(); }, repelTimeLengh);
}

void BombTargetEnemyBase::OnDisabled() {
  BombTargetFish::OnDisabled();
  removal_.Kill();  // or it would strike the enemy's next life
}

void BombTargetMainBase::OnEnabled() {
  LevelUpR = 1;
  BombTargetFish::OnEnabled();
  AddRegeistID([this](const E_MainRoleRankUP& growth) {
    // Each rank replaces the factor instead of adding to it: a BodyChangePer of 0.2 gives 1.2, so
    // a radius of 0.5 becomes 0.6.
    if (growth.CurrentRankUnit) LevelUpR = 1 + growth.CurrentRankUnit->BodyChangePer;
  });
}

void BombTargetMainBase::OnGetBomb(const cBombRunningVisualObj& bomb) {
  const Ref<RoleLevelManager> growth = RoleLevelManager::KInstance();
  if ((growth && growth->AlchemyTimeIng()) || !FindParts()) return;
  if (!MyPHHelper) Log::Error("未找到RolePhyHelper脚本");
  if (!kJoyControlerBaseLogic) Log::Error("未找到InputControlerJSInterfaceBase脚本");

  KnockBack(bomb);
  roleEatAttackLogic->EnterOnHitStopForAShortTime();
  if (const std::optional<float> hurt = HurtOf(bomb)) {
    roleEatAttackLogic->MyHPLogic()->ChangeCurrentHP(-*hurt, false, true);
    roleEatAttackLogic->PlayOnHurtEffect(-*hurt);
  }
}

}  // namespace fathom
