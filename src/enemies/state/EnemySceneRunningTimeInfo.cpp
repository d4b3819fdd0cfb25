/*
 * Carries one enemy object through its repeated lives. A spawn calls `OnInitRunningTimeInfo` and
 * then `ReBornFormPool`, which settle the area, the group, the gold roll and the glow; switching
 * the object off runs `RecycleNeedToDoThing`, which restores it for the next life. `variation_`
 * and `AlchemySwitch` are the shared state that swallow level, drops and glow depend on. The
 * eating logic reaches back into this class through callbacks installed in the first life.
 */
#include "enemies/state/EnemySceneRunningTimeInfo.h"

#include <utility>

#include "app/events/MainRoleEvents.h"
#include "enemies/ai/AIControllerBridge.h"
#include "enemies/groups/GroupGBMonoHosterBase.h"
#include "enemies/spawning/EnemyGenenteControler.h"
#include "enemies/spawning/EnemyManager.h"
#include "enemies/state/EnemyRoleTransEffectHoster.h"
#include "foundation/ContentNames.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "roles/eating/RoleEatAttackLogic.h"
#include "roles/growth/RoleLevelManager.h"
#include "roles/health/HPLogic_CreatureRoleIMP.h"
#include "roles/stats/ValueLogicOfEnemy.h"
#include "roles/stats/ValueLogicSystem.h"

namespace fathom {
namespace {

// Stands for "until closed": nearly 2 hours 47 minutes, with the glow ended explicitly by
// `RecycleNeedToDoThing` or `CloseAlchemySwitchEffect`.
constexpr float kLastingGlow = 9999.0f;  // seconds

/// Its rank and its HP come from its numbers at every birth.
void NeedNumbersAndHP(const Schema<EnemySceneRunningTimeInfo>& schema) {
  const Object& self = schema.Self().GetObject();
  const Ref<HPLogic_CreatureRoleIMP> hp = self.Find<HPLogic_CreatureRoleIMP>();
  const Ref<ValueLogicOfEnemy> values = self.Find<ValueLogicOfEnemy>();
  schema.Needs(static_cast<bool>(hp), "an HPLogic_CreatureRoleIMP");
  schema.Needs(static_cast<bool>(values), "a ValueLogicOfEnemy");
  // Mirrors `SetMyHP`, which sets nothing when the converted EHP is 0 or less, unless the HP
  // component resets itself.
  schema.Needs(hp->bAutoResetMyHPWhenOnEnable || ToInt(values->EHP) > 0,
               "an EHP of 1 or more in its ValueLogicOfEnemy");
}

}  // namespace

FATHOM_REGISTER(EnemyRoleTransEffectHoster);
FATHOM_REGISTER(EnemySceneRunningTimeInfo);

void EnemySceneRunningTimeInfo::Describe(Schema<EnemySceneRunningTimeInfo>& schema) {
  using Self = EnemySceneRunningTimeInfo;
  schema.Field("enemyId", &Self::enemyId).Defines(kEnemyId);
  schema.Field("enemyType", &Self::enemyType);
  schema.Field("RLVToSwallowAbilityLevelConversionfactor", &Self::RLVToSwallowAbilityLevelConversionfactor);
  schema.Field("FloatingLevel", &Self::FloatingLevel);
  schema.Field("DeathEffectName", &Self::DeathEffectName).Names(kEffect);
  schema.Field("EatenSoundEffectName", &Self::EatenSoundEffectName).Names(kSound);
  schema.Field("MyEnemyShowMessageUnit", &Self::MyEnemyShowMessageUnit);
  schema.Field("ifCouldMutations", &Self::ifCouldMutations);
  schema.Field("MutationsLvLimit", &Self::MutationsLvLimit);
  schema.Field("MutationsProbability", &Self::MutationsProbability);
  schema.Field("enemyDropItems", &Self::enemyDropItems);
  if (schema.Complete()) NeedNumbersAndHP(schema);
}

void EnemySceneRunningTimeInfo::InitCompents() {
  // Both `OnCreated` and `OnInitRunningTimeInfo` call this. Whichever comes first does the
  // lookups, and the results serve all later lives.
  if (OnInitFinsh) return;
  OnInitFinsh = true;
  const Object& self = GetObject();
  MyRoleEatAttackLogic = self.Find<RoleEatAttackLogic>();
  values_ = self.Find<ValueLogicOfEnemy>();
  membership_ = self.Find<GroupGBMonoHosterBase>();
  AiControllerBridge = self.Find<AIControllerBridge>();
  hp_ = self.Find<HPLogic_CreatureRoleIMP>();
  MyEnemyRoleTransEffectHoster = self.Find<EnemyRoleTransEffectHoster>();
}

void EnemySceneRunningTimeInfo::OnInitEvent() {
  AddRegeistID(&EnemySceneRunningTimeInfo::OnOpenAlchemyTime);
  // This handler takes no argument, so the event type has to be named here; the line above gets it
  // from the handler's parameter.
  AddRegeistID<E_EndAlchemyTime>(&EnemySceneRunningTimeInfo::OnEndAlchemyTime);
}

void EnemySceneRunningTimeInfo::OnStarted() {
  // Serves enemies that did not come through `ReBornFormPool`, which otherwise has done this
  // already.
  if (!BornFormPool) PrepareFirstLife();
}

void EnemySceneRunningTimeInfo::OnDisabled() {
  RoleRunningInfoCommon::OnDisabled();
  RecycleNeedToDoThing();
}

// Stats.

void EnemySceneRunningTimeInfo::PrepareFirstLife() {
  OnInitLevel();
  OnInitDataValue();
}

void EnemySceneRunningTimeInfo::OnInitLevel() {
  if (!values_ || !MyRoleEatAttackLogic) return;
  RoleEatAttackLogic& role = *MyRoleEatAttackLogic;
  // The callback computes the level afresh at each call, while `iSwallowAbilityLevel` is a
  // snapshot of this moment.
  role.GetMySwallowAbilityLevel = [self = Ref(this)] { return self->SetMySwallowAbilityLevel(); };
  role.iSwallowAbilityLevel = SetMySwallowAbilityLevel();
  role.OnRecyleFun = [self = Ref(this)] { self->RecycleToPool(); };
}

void EnemySceneRunningTimeInfo::OnInitDataValue() {
  if (values_ && MyRoleEatAttackLogic) {
    MyRoleEatAttackLogic->pFunGetMyAttackValueABS = [self = Ref(this)] { return self->AttackFun(); };
  }
  SetMyHP();
}

int EnemySceneRunningTimeInfo::MyRankLv() const { return values_->RLV; }

float EnemySceneRunningTimeInfo::AttackFun() const { return values_->EATK; }

// Only computes, despite its name. With the default factor 10 and no `FloatingLevel`, rank 5 gives
// 50, and gold with a limit of 3 gives (5 - 3) * 10 = 20. The result is not clamped: a gold enemy
// of rank 2 gets -10. Alchemy time does not change it.
int EnemySceneRunningTimeInfo::SetMySwallowAbilityLevel() const {
  const int rank = values_->RLV - (kVariationUnit() ? MutationsLvLimit : 0);
  return rank * RLVToSwallowAbilityLevelConversionfactor + FloatingLevel;
}

void EnemySceneRunningTimeInfo::SetMyHP() {
  if (!hp_) return Log::Error("MyHPLogic 为null");
  if (hp_->bAutoResetMyHPWhenOnEnable) return;
  const int full = values_ ? ToInt(values_->EHP) : 0;
  if (full <= 0) return Log::Warning("HP数值初始化错误！！！");
  hp_->ResetMyHPInfo(full, full, false);
}

// Out of the pool and back.

void EnemySceneRunningTimeInfo::OnInitRunningTimeInfo(int areaID, Ref<GroupObjBase> group, bool alchemyTime) {
  // Expects the object to be at its spawn point already, since the current position becomes its
  // born position. A missing group or membership is logged, but the spawn goes on.
  InitCompents();
  areaID_ = areaID;
  if (group && membership_) {
    membership_->InitMyGroupInfo(group->MySID());
  } else {
    Log::Error("添加入组群失败。。。。,创建区域：{}", areaID);
  }
  if (AiControllerBridge) AiControllerBridge->SetMyBornPosition(GetObject().Position());
  // Replaces whatever the previous life left, and has to be set before `ReBornFormPool` decides on
  // the glow.
  AlchemySwitch = alchemyTime;
}

void EnemySceneRunningTimeInfo::ReBornFormPool() {
  // The flag is set before the object is switched on, so that `OnStarted` leaves the preparation
  // to this method. The variation is rolled before `PrepareFirstLife` because the swallow level
  // depends on it, and the glow comes last because it needs both the variation and
  // `AlchemySwitch`.
  const bool firstLife = !std::exchange(BornFormPool, true);
  GetObject().SetActive(true);
  OnInitVariation();
  if (firstLife) PrepareFirstLife();  // not left to `OnStarted`: it may be bitten or blown up before that
  OnInitAlchemySwitch();
}

void EnemySceneRunningTimeInfo::RecycleToPool() {
  EnemyGenenteControler::KInstance()->StrikeOff(this);
  EnemyManager::KInstance()->RecycleEnemyObject(enemyId, &GetObject());
}

void EnemySceneRunningTimeInfo::RecycleNeedToDoThing() {
  // Copies made beforehand are switched off before they have ever lived; they have nothing to
  // undo.
  if (!BornFormPool) return;
  if (membership_) membership_->RemoveSelfFromGroup();
  MyRoleEatAttackLogic->RebornReset();
  GetObject().SetPosition({});
  SetMyHP();
  // Goes straight to the effect component, because this class's own `CloseAlchemySwitchEffect`
  // leaves gold enemies glowing. `variation_` and `AlchemySwitch` are not cleared here; the next
  // spawn overwrites them.
  if (MyEnemyRoleTransEffectHoster && VariationState()) MyEnemyRoleTransEffectHoster->CloseAlchemySwitchEffect();
}

// Gold, and alchemy time.

float EnemySceneRunningTimeInfo::FinalMutationsProbability() const {
  // The sum is not capped; at 1 or more every enemy that reaches the roll turns gold.
  return MutationsProbability + ValueLogicSystem::KInstance()->SGFAP;
}

void EnemySceneRunningTimeInfo::OnInitVariation() {
  variation_ = ENEMY_VARIATION_TYPE::VARIATION_TYPE_INVALID;
  if (!ifCouldMutations || IsBoss()) return;
  // With the player at rank 4 and a limit of 3, ranks up to 4 + 1 + 3 = 8 may turn gold. A gold
  // rank 8 counts as rank 5 for swallowing, so gold never ends up more than one rank above the
  // player.
  if (MyRankLv() > RoleLevelManager::KInstance()->MainRoleRank() + 1 + MutationsLvLimit) return;
  if (Random::Float(0, 1) <= FinalMutationsProbability()) variation_ = ENEMY_VARIATION_TYPE::VARIATION_TYPE_GOLD;
}

void EnemySceneRunningTimeInfo::OnInitAlchemySwitch() {
  // Also covers an ordinary enemy spawned during alchemy time. The time left is not known here, so
  // its glow is opened as lasting and `OnEndAlchemyTime` closes it.
  if (VariationState()) OpenSpecialStage(RoleLevelManager::KInstance()->CurrentLogicRankLV(), kLastingGlow);
}

void EnemySceneRunningTimeInfo::OpenSpecialStage(int rankLevel, float seconds) {
  // Gold skips the rank test; others need a `rankLevel` at least equal to their own, so level 4
  // opens rank 4 but not rank 5. Bosses, and enemies without the effect component, become neither
  // glowing nor swallowable by everything here.
  if (!MyEnemyRoleTransEffectHoster || IsBoss() || (!kVariationUnit() && rankLevel < MyRankLv())) return;
  MyRoleEatAttackLogic->CouldBeSwallowedByEverything = true;
  MyEnemyRoleTransEffectHoster->OpenAlchemySwitchEffect(kVariationUnit() ? kLastingGlow : seconds);
}

void EnemySceneRunningTimeInfo::CloseAlchemySwitchEffect() {
  // A gold enemy's glow belongs to its whole life and must outlast alchemy time.
  if (MyEnemyRoleTransEffectHoster && !kVariationUnit()) MyEnemyRoleTransEffectHoster->CloseAlchemySwitchEffect();
}

void EnemySceneRunningTimeInfo::OnOpenAlchemyTime(const E_OpenAlchemyTime& event) {
  // Set even when `OpenSpecialStage` turns the enemy down, so bosses and higher ranks also count
  // as `VariationState` and may drop gold.
  AlchemySwitch = true;
  OpenSpecialStage(event.RankLV, event.Duration);
}

void EnemySceneRunningTimeInfo::OnEndAlchemyTime() {
  if (!AlchemySwitch) return;
  AlchemySwitch = false;
  MyRoleEatAttackLogic->CouldBeSwallowedByEverything = false;
  CloseAlchemySwitchEffect();
}

}  // namespace fathom
