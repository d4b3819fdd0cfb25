#pragma once

#include <memory>
#include <vector>

#include "combat/buffs/BuffUnitBase.h"
#include "foundation/events/EventOwners.h"

namespace fathom {

/// Something that can carry buffs. It holds and ages the running units; what a buff does is up to the subclass.
/// The buff manager must exist before a host is created, or it will never hear of it.
class BuffGBMonoHosterBase : public EventRegeisterWrapMono<BuffGBMonoHosterBase> {
 public:
  using Unit = std::shared_ptr<BuffUnitBase>;
  using E_CALL_TYPE = BuffUnitBase::E_CALL_TYPE;

  /// What the manager and the bus know this host by.
  int SID() const { return Id(); }
  int GBSID() const { return GetObject().Id(); }
  bool CouldUpdate() const { return IsEnabled() && GetObject().IsActiveSelf(); }

  /// A negative duration means the row's own life.
  Unit AddSingleBuff(int buffID, float duration);
  void AddSingleBuff(Unit unit);

  // A unit that has run out is found and counted by its id until the next tick, but no longer by its type.
  int FindUsingBuff(int buffID, std::vector<Unit>& found) const;
  Unit FindFirstUsingBuff(int buffID) const;
  int HasValidBuff(int buffID) const;
  bool HasValidBuffType(int type) const;

  /// Ends the oldest `limit` units of that id, and gives how many there were in all.
  int DelBuff(int buffID, int limit);
  void ClearAllBuff();

  void InvokeMyFunction(Unit unit, E_CALL_TYPE call, float delay = -1.0f);

  /// The manager's tick.
  virtual void OnUpdateSelf(float dt);

  int CurrentBuffCount = 0;  // as the last tick began

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

  virtual void OnBuffAddedOrRemoved(bool /*added*/, int /*count*/) {}
  virtual void OnSingleBuffAddedOrRemovedDetailed(const BuffUnitBase&, bool /*added*/) {}

  /// Applies, pulses or reverts the unit's effect. False when the host is in no state to.
  virtual bool OnInvokeMyFunction(const BuffUnitBase&, E_CALL_TYPE) { return true; }

  std::vector<Unit> kMyUsingBuffUnit;  // oldest first

 private:
  void EndAndRemove(const Unit& unit);

  std::vector<Unit> kBuffUnitTempCache;  // what the tick walks, since an effect may add or remove buffs
};

}  // namespace fathom
