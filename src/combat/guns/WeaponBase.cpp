/*
 * Registers the weapon classes, looks up the class of a weapon's holder by the weapon's SID, and
 * marks a close-quarters weapon as near when it is created.
 */
#include "combat/guns/WeaponBase.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(WeaponBase);
FATHOM_REGISTER(NearWeaponBase);

std::type_index WeaponBase::GetWeaponHosterType(int sid) {
  const Ref<WeaponBase> weapon = FindBaseObject(sid).As<WeaponBase>();
  return weapon ? weapon->kHosterType : typeid(cTypeInvalidClass);
}

void NearWeaponBase::OnCreated() {
  WeaponBase::OnCreated();
  WeaponType = WEAPON_TYPE::WEAPON_TYPE_NEAR;
}

}  // namespace fathom
