#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace fathom {

/// A member's place in its group. It knows the member only weakly, and can tell when that has left play.
class cGroupUnitRootBase {
 public:
  virtual ~cGroupUnitRootBase() = default;

  /// Null when the member is gone, or is no `T`.
  template <class T>
  T* GetMyObj() const {
    return dynamic_cast<T*>(Member());
  }
  virtual int SID() const { return 0; }
  virtual bool IfUnitValid(float /*deltaTime*/) const { return true; }

  double TotalLifeLenTillNow() const;

  double CreatedTime = 0;  // real time

 private:
  virtual Referable* Member() const { return nullptr; }
};

/// The place of a member of class `T`, which answers `MyGBSID` and `MySelfValid`.
template <class T>
class cGroupUnitImpleBase final : public cGroupUnitRootBase {
 public:
  explicit cGroupUnitImpleBase(Ref<T> member) : MyObj(member) {}

  static std::unique_ptr<cGroupUnitRootBase> CreaUnit(Ref<T> member) {
    return std::make_unique<cGroupUnitImpleBase>(member);
  }

  int SID() const override { return MyObj ? MyObj->MyGBSID() : 0; }
  bool IfUnitValid(float /*deltaTime*/) const override { return MyObj && MyObj->MySelfValid(); }

 private:
  Referable* Member() const override { return MyObj.Get(); }

  Ref<T> MyObj;
};

/// Enemies that were spawned together. They don't eat one another, they pass warnings on, and they take courage from
/// their number. A group lasts until its last member has left it.
class GroupObjBase : public Referable {
 public:
  int MySID() const { return Id(); }
  int GroupMemberNumber() const { return static_cast<int>(kMyGroupUnits.size()); }
  /// It has members, or is still waiting for its first.
  bool SelfValid() const { return JustCreated || !kMyGroupUnits.empty(); }

  /// Drops the members that have left play.
  virtual void OnUpdate(float deltaTime);
  /// The registry has just let go of the group.
  virtual void OnBeforeDestroy() {}

  const cGroupUnitRootBase* FindSingleGroupUnit(int memberSID) const;
  /// False when that member has a place already.
  bool AddSingleGroupUnit(std::unique_ptr<cGroupUnitRootBase> unit);
  bool RemoveSingleGroupUnit(int memberSID);

  static bool IfSingleGroupUnitValid(const cGroupUnitRootBase* unit, float deltaTime) {
    return unit && unit->IfUnitValid(deltaTime);
  }

 protected:
  std::vector<std::unique_ptr<cGroupUnitRootBase>> kMyGroupUnits;  // in the order they joined

 private:
  bool JustCreated = true;
};

}  // namespace fathom
