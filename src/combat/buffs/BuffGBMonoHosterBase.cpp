/*
 * Keeps the running buff units of one host and drives them from the manager's tick. Units enter
 * through AddSingleBuff and leave either through EndAndRemove, which makes the end call at once,
 * or by running out, after which a later tick drops them. Subclasses follow these changes through
 * the two hooks and apply the effects in OnInvokeMyFunction.
 */
#include "combat/buffs/BuffGBMonoHosterBase.h"

#include <algorithm>
#include <iterator>

#include "combat/buffs/BuffManager.h"
#include "foundation/utilities/UT_Helper.Delays.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

// Reads through the unit without a test, which holds because AddSingleBuff keeps null out of the
// list.
auto WithID(int buffID) {
  return [buffID](const BuffGBMonoHosterBase::Unit& unit) { return unit->MyBuffIniUnit->BuffIniID == buffID; };
}

}  // namespace

void BuffGBMonoHosterBase::OnCreated() {
  if (const auto manager = BuffManager::Instance()) manager->AddBuffGBHoster(this);
}

void BuffGBMonoHosterBase::OnDestroyed() {
  if (const auto manager = BuffManager::Instance()) manager->RemoveBuffGBHoster(this);
  EventRegeisterWrapMono::OnDestroyed();
}

BuffGBMonoHosterBase::Unit BuffGBMonoHosterBase::AddSingleBuff(int buffID, float duration) {
  return BuffUnitBase::SGenerateSingleBuffUnitBase(buffID, this, Time::Real(), duration);
}

void BuffGBMonoHosterBase::AddSingleBuff(Unit unit) {
  if (!unit) return;
  kMyUsingBuffUnit.push_back(unit);
  // Both hooks run with the unit already listed, so a subclass that recounts sees it.
  OnBuffAddedOrRemoved(true, 1);
  OnSingleBuffAddedOrRemovedDetailed(*unit, true);
}

int BuffGBMonoHosterBase::FindUsingBuff(int buffID, std::vector<Unit>& found) const {
  found.clear();
  std::ranges::copy_if(kMyUsingBuffUnit, std::back_inserter(found), WithID(buffID));
  return static_cast<int>(found.size());
}

BuffGBMonoHosterBase::Unit BuffGBMonoHosterBase::FindFirstUsingBuff(int buffID) const {
  const auto found = std::ranges::find_if(kMyUsingBuffUnit, WithID(buffID));
  return found == kMyUsingBuffUnit.end() ? nullptr : *found;
}

int BuffGBMonoHosterBase::HasValidBuff(int buffID) const {
  return static_cast<int>(std::ranges::count_if(kMyUsingBuffUnit, WithID(buffID)));
}

bool BuffGBMonoHosterBase::HasValidBuffType(int type) const {
  return std::ranges::any_of(kMyUsingBuffUnit, [type](const Unit& unit) {
    return unit->ValidOfThis() && unit->MyBuffIniUnit->MyBuffType() == type;
  });
}

int BuffGBMonoHosterBase::DelBuff(int buffID, int limit) {
  // EndAndRemove shrinks the running list, so the loop walks a copy. The count hook waits until
  // the loop is over and sees the final list.
  std::vector<Unit> found;
  const int count = FindUsingBuff(buffID, found);
  if (count == 0) return 0;
  for (int i = 0; i < std::min(count, limit); ++i) EndAndRemove(found[i]);
  OnBuffAddedOrRemoved(false, count);
  return count;
}

void BuffGBMonoHosterBase::ClearAllBuff() {
  if (kMyUsingBuffUnit.empty()) return;
  const std::vector<Unit> units = kMyUsingBuffUnit;
  for (const Unit& unit : units) EndAndRemove(unit);
  OnBuffAddedOrRemoved(false, static_cast<int>(units.size()));
}

// The end call runs while the unit is still listed, so code that looks for remaining buffs must
// leave it out. `unit` must not refer to an element of kMyUsingBuffUnit, since the erase would
// shift or destroy it before the last hook reads it; callers pass elements of a copy.
void BuffGBMonoHosterBase::EndAndRemove(const Unit& unit) {
  unit->CallEndCallDirectly(true);
  std::erase(kMyUsingBuffUnit, unit);
  OnSingleBuffAddedOrRemovedDetailed(*unit, false);
}

void BuffGBMonoHosterBase::InvokeMyFunction(Unit unit, E_CALL_TYPE call, float delay) {
  if (!unit) return;
  // The callback shares ownership, so the unit outlives its removal from the list until a delayed
  // call has run.
  const auto invoke = [this, unit, call] { OnInvokeMyFunction(*unit, call); };
  if (delay <= 0.0f) return invoke();
  UT_Helper::SequenceSingleOP(this, invoke, delay);
}

void BuffGBMonoHosterBase::OnUpdateSelf(float dt) {
  CurrentBuffCount = static_cast<int>(kMyUsingBuffUnit.size());
  if (kMyUsingBuffUnit.empty() || !CouldUpdate()) return;

  // Units that ran out earlier leave without a hook here; the count hook below reports those whose
  // OnUpdate says they ended in this tick.
  std::erase_if(kMyUsingBuffUnit, [](const Unit& unit) { return !unit->ValidOfThis(); });
  // A unit added during the walk gets its first update on the next tick, and one removed during it
  // is still updated in this one.
  kBuffUnitTempCache = kMyUsingBuffUnit;
  int ended = 0;
  for (const Unit& unit : kBuffUnitTempCache) {
    bool removed = false;
    unit->OnUpdate(dt, removed);
    ended += removed;
  }
  kBuffUnitTempCache.clear();
  if (ended > 0) OnBuffAddedOrRemoved(false, ended);
}

}  // namespace fathom
