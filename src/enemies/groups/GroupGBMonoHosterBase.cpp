/*
 * Ties a fish to its group from both sides. The group holds a unit that points back at this
 * component, and the component keeps the group's id and a reference. Join sets up both sides, and
 * RemoveSelfFromGroup undoes both.
 */
#include "enemies/groups/GroupGBMonoHosterBase.h"

#include "enemies/ai/AIControllerBridge.h"
#include "enemies/groups/GroupManager.h"
#include "platform/content/Schema.h"
#include "roles/eating/RoleEatAttackLogic.h"

namespace fathom {

FATHOM_REGISTER(GroupGBMonoHosterBase);

// A fish with no RoleEatAttackLogic counts as valid.
bool GroupGBMonoHosterBase::MySelfValid() const {
  const Ref<RoleEatAttackLogic> role = QueryComponent<RoleEatAttackLogic>();
  return !role || !role->ReturnedDeepDarkOrDestroied();
}

AI_STATE_TYPE GroupGBMonoHosterBase::CurrentAIState() const {
  if (const Ref<AIControllerBridge> ai = QueryComponent<AIControllerBridge>()) return ai->CurrentAIState;
  return AI_STATE_TYPE::AI_STATE_INVALID;
}

Ref<GroupObjBase> GroupGBMonoHosterBase::FindGroup(int groupSID) {
  return GroupManager::Instance()->FindGroupBase(groupSID);
}

bool GroupGBMonoHosterBase::Join(Ref<GroupObjBase> group, int groupSID) {
  // Adding the unit comes last because it alone changes the group, which still refuses an id it
  // already holds.
  if (!IfIBelong2ValidGroup() && group && group->SelfValid() && group->AddSingleGroupUnit(CreateGroupUnitFromSelf())) {
    groupSID_ = groupSID;
    group_ = group;
    OnJoinGroupSuccessfull(*group);
    return true;
  }
  ClearMyGroupInfo();
  ClearMyComponentCache();
  OnJoinGroupFailed(groupSID);
  return false;
}

void GroupGBMonoHosterBase::RemoveSelfFromGroup() {
  if (!group_) return;
  // The group must be told first, since clearing drops the reference needed to reach it.
  group_->RemoveSingleGroupUnit(MyGBSID());
  ClearMyGroupInfo();
}

void GroupGBMonoHosterBase::ClearMyGroupInfo() {
  groupSID_ = 0;
  group_ = nullptr;
}

std::unique_ptr<cGroupUnitRootBase> GroupGBMonoHosterBase::CreateGroupUnitFromSelf() {
  return cGroupUnitImpleBase<GroupGBMonoHosterBase>::CreaUnit(this);
}

}  // namespace fathom
