/*
 * Queues stick clicks as they arrive, drops the expired ones each frame, and hands out one by its
 * distance from a given time.
 */
#include "movement/input/InputCache.h"

#include "app/events/ControlEvents.h"
#include "foundation/PublicConst.h"
#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {

using enum INPUT_CAHCE_TYPE;

FATHOM_REGISTER(InputCache);

float InputCache::cCacheUnit::GetValidTimeLenByType(INPUT_CAHCE_TYPE type) {
  return type == INPUT_CAHCE_TYPE_CLICK ? PublicConst::kInstance()->fClickCacheValidTimeLen : 0.0f;
}

std::optional<InputCache::cCacheUnit> InputCache::GetValidCachUnit(INPUT_CAHCE_TYPE type, bool oldest) {
  // No stamp is later than now, so the farthest from now is the oldest.
  return Take(type, Time::Real(), oldest);
}

std::optional<InputCache::cCacheUnit> InputCache::GetValidCachUnitEarly(INPUT_CAHCE_TYPE type, double time) {
  std::optional<cCacheUnit> taken = Take(type, time, true);
  kAllCacheUnit.clear();
  return taken;
}

std::optional<InputCache::cCacheUnit> InputCache::GetValidCachUnitlate(INPUT_CAHCE_TYPE type, double time) {
  return Take(type, time, false);
}

void InputCache::OnCreated() {
  PublishInstance();
  AddRegeistID(&InputCache::OnEventJoyClick);
}

void InputCache::OnFrameUpdate() {
  std::erase_if(kAllCacheUnit, [](const cCacheUnit& unit) { return !unit.IfValid(Time::Real()); });
}

void InputCache::OnEventJoyClick(const E_JoyClicked& event) {
  kAllCacheUnit.push_back({INPUT_CAHCE_TYPE_CLICK, event.kScreenPos, Time::Real()});
}

std::optional<InputCache::cCacheUnit> InputCache::Take(INPUT_CAHCE_TYPE type, double time, bool farthest) {
  // The sign flips the order, so one search finds either end: for clicks at 10.0 and 10.4 and a
  // time of 10.5, the farthest is 10.0 and the nearest 10.4, if both are still valid.
  const auto merit = [&](const cCacheUnit& unit) { return std::abs(unit.fTimeStamp - time) * (farthest ? 1 : -1); };
  std::optional<cCacheUnit> best;
  for (const cCacheUnit& unit : kAllCacheUnit) {
    // Expired units can still be here between two frames, so validity is tested again. On a tie
    // the later one wins.
    if (unit.kType == type && unit.IfValid(time) && (!best || merit(unit) >= merit(*best))) best = unit;
  }
  if (best) kAllCacheUnit.clear();
  return best;
}

}  // namespace fathom
