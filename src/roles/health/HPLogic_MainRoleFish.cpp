/*
 * Adapts the creature's HP to the player: death gets an event of its own, a new maximum is
 * reported with its difference, and hunger drains HP by frame time.
 */
#include "roles/health/HPLogic_MainRoleFish.h"

#include <algorithm>

#include "app/events/RoleEvents.h"
#include "platform/content/Schema.h"
#include "platform/core/Saturating.h"
#include "platform/core/Time.h"

namespace fathom {

FATHOM_REGISTER(HPLogic_MainRoleFish);

void HPLogic_MainRoleFish::OnCreated() {
  HPLogic_CreatureRoleIMP::OnCreated();
  PublishInstance();
}

void HPLogic_MainRoleFish::OnEnterDead() {
  // Goes out whatever `announce` was, before the death time is recorded and the animation starts.
  EventManager::Call(E_MainPlayerEnterDeath{});
  HPLogic_CreatureRoleIMP::OnEnterDead();
}

void HPLogic_MainRoleFish::ChangeMyMaxHP(int max, bool refull, bool announce, bool adjustCurrent) {
  const int oldMax = iIniMaxHP;
  if (refull) {
    ResetMyHPInfo(max, -1, true);
  } else {
    SetMaxWithoutRefill(max, true);
    if (adjustCurrent) CutToMaximum();
  }
  if (announce) EventManager::Call(E_MaxHPChanged{max, CurrentHPInt(), SaturatingSub(max, oldMax), MyGBSID()});
}

void HPLogic_MainRoleFish::OnUpdateBloodLoss(float ratePerSecond) {
  if (DeadAlready() || InvincibleMode) return;
  // A negative rate counts as 0, so the drain can't heal. At 2 per second, a frame of 0.02 seconds
  // takes 0.04 HP.
  ChangeCurrentHP(-std::max(ratePerSecond, 0.0f) * Time::Delta(), false, true);
}

}  // namespace fathom
