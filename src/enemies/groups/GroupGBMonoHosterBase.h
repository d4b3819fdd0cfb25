#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "enemies/ai/AIStateType.h"
#include "enemies/groups/GroupObjBase.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

/// An enemy's membership of a group. The eating and the AI ask it who is a group mate, and how many of them there are.
class GroupGBMonoHosterBase : public EventRegeisterWrapMono<GroupGBMonoHosterBase> {
 public:
  int MyGBSID() const { return Id(); }
  /// 0 for none.
  int MyBelong2GroupSID() const { return groupSID_; }
  bool MyGroupSIDValid() const { return groupSID_ != 0; }

  Ref<GroupObjBase> GetMyBaseGroupInfo() const { return group_; }
  template <class T>
  Ref<T> GetMyGroupInfo() const {
    return group_.As<T>();
  }
  int MyGroupMemberNum() const { return group_ ? group_->GroupMemberNumber() : 0; }

  bool IfIBelong2ValidGroup() const { return group_ && group_->SelfValid(); }
  /// Its fish is neither parked nor destroyed.
  virtual bool MySelfValid() const;
  bool ValidOfCourse() const { return MySelfValid() && IfIBelong2ValidGroup(); }

  /// Members of a group that has ended are no longer mates.
  bool IfTargetWithSameGroupOfMine(Ref<GroupGBMonoHosterBase> other) const {
    return other && groupSID_ == other->groupSID_ && IfIBelong2ValidGroup();
  }
  static bool If2ValidGroupSIDTheSame(int a, int b) { return b != 0 && a == b; }

  /// What its fish is doing, for the group's decisions. It is invalid for a fish without an AI.
  AI_STATE_TYPE CurrentAIState() const;

  /// Joins that group, which must be a `T`. A failure leaves it in no group, and it always fails while in a valid one.
  template <class T = GroupObjBase>
  bool InitMyGroupInfo(int groupSID) {
    return Join(FindGroup(groupSID).As<T>(), groupSID);
  }
  void RemoveSelfFromGroup();
  /// Forgets the group without telling it.
  void ClearMyGroupInfo();

  /// The first `T` on or below its object. Once found, it is remembered.
  template <class T>
  Ref<T> QueryComponent() const {
    for (const auto& [type, component] : MyAllNeedComponents) {
      if (type == &typeid(T)) return static_cast<T*>(component.Get());
    }
    const Ref<T> found = GetObject().FindBelow<T>();
    if (found) MyAllNeedComponents.emplace_back(&typeid(T), found);
    return found;
  }
  void ClearMyComponentCache() { MyAllNeedComponents.clear(); }

 protected:
  virtual void OnJoinGroupSuccessfull(GroupObjBase& /*group*/) { OnInitAllMyNeedComponents(); }
  virtual void OnJoinGroupFailed(int /*groupSID*/) {}
  virtual std::unique_ptr<cGroupUnitRootBase> CreateGroupUnitFromSelf();
  virtual void OnInitAllMyNeedComponents() {}

 private:
  static Ref<GroupObjBase> FindGroup(int groupSID);
  bool Join(Ref<GroupObjBase> group, int groupSID);

  int groupSID_ = 0;
  Ref<GroupObjBase> group_;  // reads as none once the registry has dropped it
  mutable std::vector<std::pair<const std::type_info*, Ref<Component>>> MyAllNeedComponents;
};

}  // namespace fathom
