/*
 * Each unit hands itself to the manager when it starts, and the manager then tests its distance
 * and calls Set2Valid or Set2Invalid.
 */
#include "foundation/switches/DistancedGBSwitchUnitBase.h"

#include "foundation/switches/DistancedGBSwitchUnitsManager.h"
#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(DistancedGBSwitchUnitBase);

void DistancedGBSwitchUnitBase::Describe(Schema<DistancedGBSwitchUnitBase>& schema) {
  schema.Field("kComent", &DistancedGBSwitchUnitBase::kComent);
  schema.Field("bUseFunction", &DistancedGBSwitchUnitBase::bUseFunction);
  schema.Field("fSafeDistanceFormSrc", &DistancedGBSwitchUnitBase::fSafeDistanceFormSrc);
}

void DistancedGBSwitchUnitBase::Set2Valid() {
  if (!GetObject().IsActiveSelf()) GetObject().SetActive(true);
}

void DistancedGBSwitchUnitBase::Set2Invalid() {
  if (GetObject().IsActiveSelf()) GetObject().SetActive(false);
}

// Compares squares, which saves a root. With an own distance of 10 and a given one of 60, the
// reach is 10, and a unit exactly 10 away is out, since 100 < 100 is false.
bool DistancedGBSwitchUnitBase::IfInValidRangeFromSrc(Vec3 source, float distance) const {
  const float reach = fSafeDistanceFormSrc > 0 ? fSafeDistanceFormSrc : distance;
  return LengthSquared(MyPosition() - source) < reach * reach;
}

void DistancedGBSwitchUnitBase::OnStarted() {
  if (const auto manager = DistancedGBSwitchUnitsManager::kInstance()) manager->RegeistUnitBase(this);
}

}  // namespace fathom
