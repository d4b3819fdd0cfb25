#pragma once

#include <typeindex>

#include "foundation/pools/BaseObject.h"

namespace fathom {

/// Its type stands for "no holder".
struct cTypeInvalidClass {};

/// A weapon that a fish or the level holds. It can be found by its SID.
class WeaponBase : public BaseObject {
 public:
  enum class WEAPON_TYPE { WEAPON_TYPE_RANGED = 1, WEAPON_TYPE_NEAR = 2 };

  /// The class of that weapon's holder; `cTypeInvalidClass` when the SID is no weapon's.
  static std::type_index GetWeaponHosterType(int sid);

  WEAPON_TYPE WeaponType = WEAPON_TYPE::WEAPON_TYPE_RANGED;
  int SIDUser = 0;
  std::type_index kHosterType = typeid(cTypeInvalidClass);
  bool Disabled = false;
};

/// A weapon for close quarters. It has no behaviour of its own.
class NearWeaponBase : public WeaponBase {
 protected:
  void OnCreated() override;
};

}  // namespace fathom
