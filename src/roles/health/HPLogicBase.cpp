/*
 * Holds a fish's HP and reacts when it crosses zero. The public setters work out a target value
 * and end in MoveTo, which alone assigns hp_. MoveTo compares the old value with the new one, runs
 * the virtual hook for a crossing, and then posts the events. Subclasses add their own effects
 * through those hooks.
 */
#include "roles/health/HPLogicBase.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/events/RoleEvents.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {

FATHOM_REGISTER(HPLogicBase);

void HPLogicBase::Describe(Schema<HPLogicBase>& schema) {
  schema.Field("iIniMaxHP", &HPLogicBase::iIniMaxHP);
  schema.Field("bAutoResetMyHPWhenOnEnable", &HPLogicBase::bAutoResetMyHPWhenOnEnable);
  schema.Field("bBoardcastWhenHPChanged", &HPLogicBase::bBoardcastWhenHPChanged);
}

// HP starts at 1, so a first refill to a positive maximum crosses nothing, but enabling a dead
// fish again brings it back to life and announces that.
void HPLogicBase::OnEnabled() {
  if (bAutoResetMyHPWhenOnEnable) SetCurrentHP2(iIniMaxHP, true);
}

void HPLogicBase::ChangeCurrentHP(float delta, bool ofMaximum, bool announce) {
  const auto max = static_cast<float>(iIniMaxHP);
  // The cap applies to the sum: at 150 of 200 HP, a delta of 0.5 of the maximum makes 250 and is
  // cut to 200.
  MoveTo(std::min(hp_ + (ofMaximum ? delta * max : delta), max), announce);
}

void HPLogicBase::SetCurrentHP2(int value, bool announce) { MoveTo(static_cast<float>(value), announce); }

void HPLogicBase::ResetMyHPInfo(int max, int current, bool announce) {
  if (LockHP) return;
  if (max > 0) iIniMaxHP = max;
  SetCurrentHP2(current < 0 ? iIniMaxHP : current, announce);
}

void HPLogicBase::ChangeMyMaxHP(int max, bool refull, bool announce, bool adjustCurrent) {
  if (refull) return ResetMyHPInfo(max, -1, announce);

  const int oldMax = iIniMaxHP;
  SetMaxWithoutRefill(max, announce);
  // A dead fish stops here, so a higher maximum can't revive it.
  if (!adjustCurrent || hp_ < 1) return;
  if (iIniMaxHP > oldMax) {
    ChangeCurrentHP(static_cast<float>(iIniMaxHP - oldMax), false, true);
  } else {
    CutToMaximum();
  }
}

void HPLogicBase::SetMaxWithoutRefill(int max, bool announce) {
  if (LockHP) return;
  if (max > 0) iIniMaxHP = max;
  // Rounding 0.4 down would give 0 and kill the fish, hence the exception below 1.
  MoveTo(hp_ < 1 ? hp_ : std::floor(hp_), announce);
}

void HPLogicBase::CutToMaximum() {
  if (CurrentHPInt() > iIniMaxHP) SetCurrentHP2(iIniMaxHP, true);
}

void HPLogicBase::KillMySelf() {
  if (!DeadAlready()) SetCurrentHP2(-1, true);
}

void HPLogicBase::MoveTo(float hp, bool announce) {
  if (LockHP) return;
  const float oldHP = std::exchange(hp_, hp);

  if (const bool died = DeadAlready(); died != (oldHP <= 0)) {
    died ? OnEnterDead() : OnResurrection();
    if (announce) AnnounceCrossing(died);
  }
  if (bBoardcastWhenHPChanged) {
    // The difference of the whole numbers, as a display shows them: 10.2 to 9.9 reports -1, and
    // 9.9 to 9.1 reports 0.
    const int change = ToInt(std::floor(static_cast<double>(hp_)) - std::floor(oldHP));
    EventManager::Call(E_HPChanged(change, MyGBSID(), iIniMaxHP, CurrentHPInt()));
  }
}

void HPLogicBase::AnnounceCrossing(bool died) const {
  if (!died) return EventManager::Call(E_Resurrection{MyGBSID()});
  EventManager::Call(E_EnterDeath{MyGBSID()});
  // Posted again under the fish's id as text, for listeners that registered for this one fish.
  EventManager::Call(E_EnterDeath{MyGBSID()}, std::to_string(MyGBSID()));
}

void HPLogicBase::OnEnterDead() { deathTime_ = Time::Real(); }

void HPLogicBase::OnResurrection() { resurrectionTime_ = Time::Real(); }

}  // namespace fathom
