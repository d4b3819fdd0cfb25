#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "combat/drops/DropItemPropType.h"
#include "combat/drops/DropItemUnit.h"
#include "enemies/state/EnemyShowMessageUnit.h"
#include "enemies/state/EnemyTypes.h"
#include "roles/stats/RoleRunningInfoCommon.h"

namespace fathom {

class AIControllerBridge;
class EnemyRoleTransEffectHoster;
class GroupGBMonoHosterBase;
class GroupObjBase;
class HPLogic_CreatureRoleIMP;
class ValueLogicOfEnemy;
struct E_OpenAlchemyTime;

/// A set of drop rows under an id.
struct EnemyDropItemPack {
  int64_t dropItemPackId = 0;
  std::vector<DropItemUnit> enemyDropItems;
};

/// What an enemy is in a run: its kind, the area it came from, whether it has turned gold, and what its death leaves
/// behind. The object lives many lives: an area spawns it from the pool, and it is made whole again on its way back.
class EnemySceneRunningTimeInfo : public RoleRunningInfoCommon {
 public:
  static void Describe(Schema<EnemySceneRunningTimeInfo>& schema);

  /// What an enemy bursts into when it is swallowed, unless its template says otherwise.
  static constexpr std::string_view kUsualDeathEffect = "FX_DieMass_01";

  int MyRankLv() const override;
  int MyRankLV() const { return MyRankLv(); }
  Ref<ValueLogicOfEnemy> MyValueLogic() const { return values_; }
  Ref<GroupGBMonoHosterBase> KHosterAI() const { return membership_; }
  Ref<HPLogic_CreatureRoleIMP> MyHPLogic() const { return hp_; }
  /// The `MyPattarnID` of the area that spawned it.
  int MyGenentePattarnID() const { return areaID_; }

  ENEMY_VARIATION_TYPE MyVariationType() const { return variation_; }
  bool kVariationUnit() const { return variation_ != ENEMY_VARIATION_TYPE::VARIATION_TYPE_INVALID; }
  /// It is gold, or the player's alchemy time is running.
  bool VariationState() const { return AlchemySwitch || kVariationUnit(); }
  float FinalMutationsProbability() const;
  bool IfCouldMutations(int level) const { return !IsBoss() && (kVariationUnit() || level >= MyRankLv()); }

  // What the eating asks for.
  int SetMySwallowAbilityLevel() const;
  float AttackFun() const;

  // A spawn is these two, in this order, once the object is in its place.
  void OnInitRunningTimeInfo(int areaID, Ref<GroupObjBase> group, bool alchemyTime);
  void ReBornFormPool();

  /// An enemy that the controller still lists has died unswallowed. It is struck off, and nobody is rewarded.
  void RecycleToPool();

  /// It is being swallowed: the drops, the tip and the sound.
  void OnDeath();
  bool IfCanDropItem(DROPITEM_PROP_TYPE type) const;
  void PlayDeathEffects() const;
  const EthnicGroupBeEatenUpUnit* GetEthnicGroupBeEatenShowTextByNum(int groupSize) const {
    return MyEnemyShowMessageUnit.GetEthnicGroupBeEatenByNum(groupSize);
  }

  int enemyId = 0;  // the key of the pool and of the areas' tables
  ENEMY_TYPE enemyType = ENEMY_TYPE::COMMON_ENEMY;
  int RLVToSwallowAbilityLevelConversionfactor = 10;
  int FloatingLevel = 0;  // added to the swallow level
  std::string DeathEffectName{kUsualDeathEffect};
  std::string EatenSoundEffectName;
  EnemyShowMessageUnit MyEnemyShowMessageUnit;
  bool ifCouldMutations = false;
  int MutationsLvLimit = 3;  // a gold enemy is swallowed as if it were this many ranks lower
  float MutationsProbability = 0.1f;
  std::vector<DropItemUnit> enemyDropItems;

 private:
  void OnCreated() override { InitCompents(); }
  void OnEnabled() override { OnInitEvent(); }
  void OnStarted() override;
  void OnDisabled() override;

  bool IsBoss() const { return enemyType == ENEMY_TYPE::BOSS_ENEMY; }

  void InitCompents();
  void OnInitEvent();
  void PrepareFirstLife();
  void OnInitLevel();
  void OnInitDataValue();
  void SetMyHP();
  void RecycleNeedToDoThing();

  void OnInitVariation();
  void OnInitAlchemySwitch();
  void OpenSpecialStage(int rankLevel, float seconds);
  void CloseAlchemySwitchEffect();
  void OnOpenAlchemyTime(const E_OpenAlchemyTime& event);
  void OnEndAlchemyTime();

  void OnDeathToDropItem();
  void OnDeathToShowMessage() const;
  void PlayEatenSoundEffect() const;

  Ref<ValueLogicOfEnemy> values_;
  Ref<GroupGBMonoHosterBase> membership_;
  Ref<AIControllerBridge> AiControllerBridge;
  Ref<HPLogic_CreatureRoleIMP> hp_;
  Ref<EnemyRoleTransEffectHoster> MyEnemyRoleTransEffectHoster;

  int areaID_ = 0;
  ENEMY_VARIATION_TYPE variation_ = ENEMY_VARIATION_TYPE::VARIATION_TYPE_INVALID;
  bool OnInitFinsh = false;
  bool BornFormPool = false;
  bool AlchemySwitch = false;
};

}  // namespace fathom
