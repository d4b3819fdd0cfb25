/*
 * Files each group under its own id, updates the valid ones every frame, then removes those left
 * without members.
 */
#include "enemies/groups/GroupManager.h"

#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {

FATHOM_REGISTER(GroupManager);

bool GroupManager::AddGroup(std::shared_ptr<GroupObjBase> group) {
  if (!group) return false;
  const int sid = group->MySID();
  MyAllGroups[sid] = std::move(group);
  return true;
}

Ref<GroupObjBase> GroupManager::FindGroupBase(int groupSID) const {
  const auto* group = MyAllGroups.Find(groupSID);
  return group ? group->get() : nullptr;
}

void GroupManager::OnFrameUpdate() {
  for (const auto& [sid, group] : MyAllGroups) {
    if (group->SelfValid()) group->OnUpdate(Time::Delta());
    // Tested again because the update may have dropped the last member. Removal waits so the map
    // isn't changed while being walked.
    if (!group->SelfValid()) kRemoveTempCache.push_back(group);
  }
  for (const auto& group : kRemoveTempCache) {
    RemoveGroup(group->MySID());
    group->OnBeforeDestroy();
  }
  kRemoveTempCache.clear();
}

}  // namespace fathom
