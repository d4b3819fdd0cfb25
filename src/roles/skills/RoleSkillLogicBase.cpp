/*
 * Subscribes the virtual ShutDownUsingSkill, so a subclass's override answers death events under
 * its object's id.
 */
#include "roles/skills/RoleSkillLogicBase.h"

#include <string>

#include "app/events/RoleEvents.h"

namespace fathom {

void RoleSkillLogicBase::OnEnabled() {
  AddRegeistID<E_EnterDeath>(&RoleSkillLogicBase::ShutDownUsingSkill, std::to_string(GetObject().Id()));
}

}  // namespace fathom
