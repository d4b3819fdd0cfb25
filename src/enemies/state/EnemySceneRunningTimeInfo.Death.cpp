// What an enemy leaves behind when it is swallowed.

#include "enemies/state/EnemySceneRunningTimeInfo.h"
#include "app/events/DropEvents.h"
#include "app/events/RoleEvents.h"
#include "combat/drops/DropItemsManager.h"
#include "foundation/effects/EffectsManager.h"
#include "foundation/sound/PostSound.h"
#include "platform/core/Random.h"

namespace fathom {

// Must run while the enemy is still in its place and state: the drops, tip and sound use its
// position, which `RecycleNeedToDoThing` resets. `PlayDeathEffects` is not part of this and is
// called separately.
void EnemySceneRunningTimeInfo::OnDeath() {
  OnDeathToDropItem();
  OnDeathToShowMessage();
  PlayEatenSoundEffect();
}

bool EnemySceneRunningTimeInfo::IfCanDropItem(DROPITEM_PROP_TYPE type) const {
  using enum DROPITEM_PROP_TYPE;
  return type == D_TYPE_LONGJING || type == D_TYPE_ITEMS || (type == D_TYPE_GOLD && VariationState());
}

void EnemySceneRunningTimeInfo::OnDeathToDropItem() {
  E_EnemyDeathOnDropItem drops;
  for (const DropItemUnit& row : enemyDropItems) {
    // Each row rolls for itself, so one death can yield several items or none. With a `dropPro` of
    // 0.25, a draw of 0.2 passes and 0.3 skips the row.
    if (Random::Float(0, 1) > row.dropPro) continue;
    const DropItemEffect* item = DropItemsManager::KInstance()->GetDropItemEffectByID(row.itemID);
    // A row that won its roll still yields nothing if its id is unknown or its type is not
    // allowed, as with gold from an enemy outside `VariationState`.
    if (!item || !IfCanDropItem(item->dropItemType)) continue;
    drops.DropItemID_Num.emplace_back(row.itemID, row.dropNum);
    item->ShowPieces(GetObject().Position(), row.dropNum);
    PostSound(item->dropItemSoundName, GetObject().Position());
  }
  // All rows share one event, and a death without drops sends none.
  if (!drops.DropItemID_Num.empty()) EventManager::Call(drops);
}

void EnemySceneRunningTimeInfo::OnDeathToShowMessage() const {
  if (enemyType == ENEMY_TYPE::COMMON_ENEMY) return;
  EventManager::Call(
      E_SpecialEnemyEatenTip{MyEnemyShowMessageUnit.GetspecialEnemyEatenTipMessage(), GetObject().Position()});
}

void EnemySceneRunningTimeInfo::PlayEatenSoundEffect() const {
  PostSound(EatenSoundEffectName, GetObject().Position());
}

void EnemySceneRunningTimeInfo::PlayDeathEffects() const {
  if (!DeathEffectName.empty()) EffectsManager::CreateEffect(DeathEffectName, GetObject().Position());
}

}  // namespace fathom
