#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

class RoleEatAttackLogic;

/// What the run states of the player's fish and of an enemy have in common.
class RoleRunningInfoCommon : public EventRegeisterWrapMono<RoleRunningInfoCommon> {
 public:
  int MySID() const { return GetObject().Id(); }

  /// Counted from 1.
  virtual int MyRankLv() const { return 1; }

  /// Found by the subclass when it is created.
  Ref<RoleEatAttackLogic> MyRoleEatAttackLogic;
};

}  // namespace fathom
