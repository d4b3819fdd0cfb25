#pragma once

#include "foundation/pools/ObjPoolUnitBridge.h"
#include "platform/core/Area.h"

namespace fathom {

/// The base of bullets and weapons: objects that can be found by SID, that a manager may tick, and that end by going
/// back to their pool or, without one, by being destroyed. An override of any hook calls this one's.
class BaseObject : public ObjPoolUnitBridge {
 public:
  static constexpr Vec3 skInvalidPostion{-99999.0f, -99999.0f, -99999.0f};

  static void Describe(Schema<BaseObject>& schema);

  // Every one that has been created is registered under `MyLocalSID`.
  static Ref<BaseObject> FindBaseObject(int sid);
  static bool AddSingleBaseObject(Ref<BaseObject> object);
  static void RemoveSingleBaseObject(int sid);

  /// Ends the object; false if it is ending already. A pooled one goes back at once. Any other is destroyed after the
  /// delay and, with `needMove`, parked when two thirds of it have passed.
  bool DestroySelf(float delay = 2.0f, bool moveAwayAtOnce = false, bool needMove = true);

  /// Hides the object and parks it.
  void Move2InvalidPostion();

  /// The manager's tick, for objects that set `UsingOnUpdateByManager`.
  virtual void OnUpdateCall(float /*step*/) {}

  void OnReborn() override;
  void OnReturnSelf2Pool() override;
  void ForceReturnSelfRightNow() override;

  virtual Vec3 MyBasePostion() const { return GetObject().Position(); }
  virtual void SetMyBasePostion(Vec3 position) { GetObject().SetPosition(position); }
  /// The footprint on the horizontal plane, with z as its y.
  virtual Area MyRectXZ() const;

  int MyLocalSID() const { return GetObject().Id(); }
  /// The real time at which it was last taken into use; -1 in its pool.
  double fBornTime() const { return bornTime_; }
  float Born2NowTimeLen() const;

  /// From `DestroySelf` until it is next taken into use.
  bool Destroing() const { return destroying_; }
  bool NeedRemoveFromManager() const { return destroying_ || InPoolAndUsePoolFlag(); }
  bool ValidInUpdate() const { return !NeedRemoveFromManager(); }

  bool UsingOnUpdateByManager = false;
  bool ExcuteReturn2Pool2UnregeistEvents = true;

  // Its rough size: the radius, the height and the two widths.
  float fMyVisualR = 0.5f;
  float fMyVisualH = 0.1f;
  float fMyVisualWX = 2.0f;
  float fMyVisualWZ = 2.0f;

 protected:
  void OnCreated() override { AddSingleBaseObject(this); }
  void OnEnabled() override { OnReborn(); }
  void OnDestroyed() override;

  bool bAnnounceReturn2PoolEvent = false;

 private:
  double bornTime_ = -1.0;
  bool destroying_ = false;
};

}  // namespace fathom
