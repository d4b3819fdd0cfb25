#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

/// A fish's special move. Whatever it is, it stops when that fish dies.
class RoleSkillLogicBase : public EventRegeisterWrapMono<RoleSkillLogicBase> {
 public:
  virtual void UseSkill() {}
  virtual bool UsingSkill() const { return false; }
  virtual void ShutDownUsingSkill() {}

 protected:
  RoleSkillLogicBase() = default;

  void OnEnabled() override;
};

}  // namespace fathom
