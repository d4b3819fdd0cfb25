/*
 * Goes over the registered units after a random interval of real time, and switches each by its
 * distance from the position that MySrcPositon returns.
 */
#include "foundation/switches/DistancedGBSwitchUnitsManager.h"

#include <algorithm>

#include "foundation/switches/DistancedGBSwitchUnitBase.h"
#include "foundation/utilities/UT_Helper.Random.h"
#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(DistancedGBSwitchUnitsManager);

void DistancedGBSwitchUnitsManager::Describe(Schema<DistancedGBSwitchUnitsManager>& schema) {
  schema.Field("fSafeDistanceFormSrc", &DistancedGBSwitchUnitsManager::fSafeDistanceFormSrc);
  schema.Field("kLoopInterval", &DistancedGBSwitchUnitsManager::kLoopInterval);
}

void DistancedGBSwitchUnitsManager::RegeistUnitBase(Ref<DistancedGBSwitchUnitBase> unit) {
  if (unit && std::ranges::find(kAllUnits, unit) == kAllUnits.end()) kAllUnits.push_back(unit);
}

void DistancedGBSwitchUnitsManager::OnLoopAllUnits() {
  // Below 0 means not drawn yet. The absolute value keeps the drawn interval from being negative,
  // so this happens once.
  if (fLoopIntervalUse < 0) fLoopIntervalUse = UT_Helper::GetRandomValueInVector2Range(glm::abs(kLoopInterval));
  if (!pass_.Elapsed(fLoopIntervalUse) || kAllUnits.empty() || !MySrcPositon) return;

  const Vec3 source = MySrcPositon();
  // The loop below dereferences each entry, so units that are gone must be dropped first.
  std::erase(kAllUnits, nullptr);
  // An index stays usable if a registration grows the vector during the pass, where iterators
  // might not.
  for (size_t i = 0; i < kAllUnits.size(); ++i) {
    DistancedGBSwitchUnitBase& unit = *kAllUnits[i];
    if (!unit.bUseFunction) continue;
    unit.IfInValidRangeFromSrc(source, fSafeDistanceFormSrc) ? unit.Set2Valid() : unit.Set2Invalid();
  }
}

}  // namespace fathom
