/*
 * Keeps a group's list of members, one unit per id, and drops those whose fish have left play at
 * each update.
 */
#include "enemies/groups/GroupObjBase.h"

#include "platform/core/Time.h"

namespace fathom {

double cGroupUnitRootBase::TotalLifeLenTillNow() const { return Time::Real() - CreatedTime; }

void GroupObjBase::OnUpdate(float deltaTime) {
  std::erase_if(kMyGroupUnits, [&](const auto& unit) { return !unit->IfUnitValid(deltaTime); });
}

const cGroupUnitRootBase* GroupObjBase::FindSingleGroupUnit(int memberSID) const {
  for (const auto& unit : kMyGroupUnits) {
    if (unit->SID() == memberSID) return unit.get();
  }
  return nullptr;
}

bool GroupObjBase::AddSingleGroupUnit(std::unique_ptr<cGroupUnitRootBase> unit) {
  if (!unit || FindSingleGroupUnit(unit->SID())) return false;
  kMyGroupUnits.push_back(std::move(unit));
  // From now on the group is valid only while it has members; before this, an empty one survives.
  JustCreated = false;
  return true;
}

bool GroupObjBase::RemoveSingleGroupUnit(int memberSID) {
  const cGroupUnitRootBase* leaving = FindSingleGroupUnit(memberSID);
  // An unknown id gives null, which matches no stored unit, so the result is false.
  return std::erase_if(kMyGroupUnits, [&](const auto& unit) { return unit.get() == leaving; }) > 0;
}

}  // namespace fathom
