// What a meal is worth: the combo, its gears and the numbers that float up.

#include "roles/growth/RoleLevelManager.h"
#include "app/ClientApp.h"
#include "app/events/CombatEvents.h"
#include "app/events/MainRoleEvents.h"
#include "app/events/RoleEvents.h"
#include "combat/bombs/BombObjectTorpedoBase.h"
#include "enemies/state/EnemySceneRunningTimeInfo.h"
#include "foundation/containers/Rows.h"
#include "platform/core/Time.h"
#include "roles/stats/ValueLogicOfEnemy.h"
#include "roles/stats/ValueLogicSystem.h"

namespace fathom {

void RoleLevelManager::OnFrameUpdate() {
  if (!ifInTheGame) return;
  sinceLastMeal_ += ClientApp::GameDelta();

  // Only the display stops here. The next meal decides whether the combo has held.
  if (!Battering()) return;
  // The display runs on the engine's frame time and the combo on game time, so the two can drift
  // apart when game time is slowed or stopped.
  remainBatterRefreshTimeLen -= Time::Delta();
  if (Battering()) return;
  EventManager::Call(E_StopBatterCount{});
  remainBatterRefreshTimeLen = -1;
}

void RoleLevelManager::OnEnemiesEaten(const E_EnemiesEaten& meal) {
  const auto& enemies = meal.enemySceneRunningTimeInfos;
  if (enemies.empty()) return;
  // The combo is counted before the prey is priced, so a meal that reaches a new gear is already
  // paid at that gear.
  CountCurrentGear(static_cast<int>(enemies.size()));
  double sum = 0;
  for (const auto& enemy : enemies) sum += ShowExpOf(enemy->MyValueLogic(), enemy->VariationState());
  // Added in one go, so a group of prey can raise the rank once at most.
  AddExp(ToInt(sum));
}

void RoleLevelManager::OnGrenentePattarnEnemiesBeEatenUp(const E_GrenentePattarnEnemiesBeEatenUp& pattern) {
  // A pattern counts as one bite, however many enemies formed it.
  CountCurrentGear(1);
  const int exp = ToInt(MealMultiple() * static_cast<float>(pattern.PattarnTotalExp));
  AddExp(exp);
  EventManager::Call(E_MainRoleGetAnPattarnExp{pattern.ShowText, exp, pattern.ShowPos});
}

void RoleLevelManager::OnBombSwallowed(const E_BombSwallowed& meal) {
  if (!meal.bombObject) return;
  CountCurrentGear(1);
  AddExp(ShowExpOf(meal.bombObject->valueLogicOfEnemyForGet(), false));
}

void RoleLevelManager::CountCurrentGear(int eaten) {
  if (sinceLastMeal_ > CurrentGearDownTimeLen()) {
    combo_ = 1;
    SetGear(1);
  } else {
    combo_ += eaten * (alchemyTime_ ? CurrentAlchemyTimeGearBatter() : 1);
    // Past the last gear there is no row to exceed, so the top gear is not announced again with
    // each meal. One big meal can skip gears: with counts of 0, 5 and 12, a combo that goes from 4
    // to 13 moves from gear 1 straight to gear 3.
    if (ComboExceeds(2) && ComboExceeds(gearLevel_ + 1)) SetGear(HighestGearReached());
  }
  sinceLastMeal_ = 0;
  // Taken after the gear is settled, so the display runs for the new gear's time.
  remainBatterRefreshTimeLen = CurrentGearDownTimeLen();
}

bool RoleLevelManager::ComboExceeds(int gearLevel) const {
  const EXPGearUnit* gear = RowAt(EXPGearUnitList, gearLevel - 1);
  return gear && combo_ > gear->BatterCount;
}

// Gear 1 is the floor and is given without a look at its own count.
int RoleLevelManager::HighestGearReached() const {
  int level = static_cast<int>(EXPGearUnitList.size());
  while (level > 1 && !ComboExceeds(level)) --level;
  return level;
}

void RoleLevelManager::SetGear(int level) {
  gearLevel_ = level;
  gearRow_ = RowAt(EXPGearUnitList, level - 1);
  if (gearRow_) EventManager::Call(E_ExpGearChange{level - 1, gearRow_->GearDownTimeLen, MealMultiple()});
}

float RoleLevelManager::MealMultiple() const {
  return CurrentEXPMultiple() * (alchemyTime_ ? CurrentAlchemyTimeGearExpMul() : 1);
}

// Shows the number and returns it, so what floats up is what the caller adds. Gold changes the
// colour, not the amount.
int RoleLevelManager::ShowExpOf(const Ref<ValueLogicOfEnemy>& prey, bool gold) {
  if (!prey) return 0;
  const int exp = ToInt(static_cast<float>(ValueLogicSystem::KInstance()->EXPF(prey)) * MealMultiple());
  const FONT_FLOAT_KIND kind = gold ? FONT_FLOAT_KIND::FONT_FLOAT_KIND_GOLD : FontKindOf(exp);
  EventManager::Call(E_EnemyEatenShowValue{kind, exp, prey->GetObject().Position()});
  return exp;
}

FONT_FLOAT_KIND RoleLevelManager::FontKindOf(int exp) const {
  using enum FONT_FLOAT_KIND;
  // All zeros means that the rank has no colours. With 10, 50 and 200, a gain of 9 is default, 10
  // is green, 50 is blue and 200 is purple.
  const Vec3Int from = rankRow_ ? rankRow_->rankGetExpShowValue : Vec3Int(0);
  if (from == Vec3Int(0) || exp < from.x) return FONT_FLOAT_KIND_DEFAULT;
  if (exp < from.y) return FONT_FLOAT_KIND_GREEN;
  return exp < from.z ? FONT_FLOAT_KIND_BLUE : FONT_FLOAT_KIND_PURPLE;
}

}  // namespace fathom
