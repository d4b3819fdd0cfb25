#pragma once

#include <memory>
#include <vector>

#include "enemies/groups/GroupObjBase.h"
#include "foundation/Singleton.h"
#include "foundation/events/EventOwners.h"
#include "platform/core/OrderedMap.h"

namespace fathom {

/// Owns the groups of a level. It lets each take its turn every frame, and drops those that have lost their last
/// member.
class GroupManager : public EventRegeisterWrapMono<GroupManager>, public Singleton<GroupManager> {
 public:
  /// False for none.
  bool AddGroup(std::shared_ptr<GroupObjBase> group);

  Ref<GroupObjBase> FindGroupBase(int groupSID) const;
  template <class T>
  Ref<T> FindGroup(int groupSID) const {
    return FindGroupBase(groupSID).As<T>();
  }

  bool RemoveGroup(int groupSID) { return MyAllGroups.Erase(groupSID); }
  void RemoveAllGroups() { MyAllGroups.clear(); }

  int GroupCount() const { return static_cast<int>(MyAllGroups.size()); }

 private:
  void OnCreated() override { PublishInstance(); }
  void OnFrameUpdate() override;

  OrderedMap<int, std::shared_ptr<GroupObjBase>> MyAllGroups;
  std::vector<std::shared_ptr<GroupObjBase>> kRemoveTempCache;  // keeps each alive through its `OnBeforeDestroy`
};

}  // namespace fathom
