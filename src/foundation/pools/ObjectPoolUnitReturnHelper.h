#pragma once

#include "foundation/pools/ObjPoolUnitBridge.h"

namespace fathom {

/// The bridge of a clone that goes back by itself when its life is over. Its pool does the counting.
class ObjectPoolUnitReturnHelper : public ObjPoolUnitBridge {
 public:
  // Every one that has been created is registered under `MySID`.
  static bool AddSingleRetunnerObject(Ref<ObjectPoolUnitReturnHelper> helper);
  static void RemoveSingleRetunnerObject(int sid);
  template <class T>
  static Ref<T> FindRetunnerObject(int sid) {
    return FindRegistered(sid).As<T>();
  }

  /// Gives the clone its life, in seconds of game time. Call it before activating the clone.
  virtual void ActivateSelf(float seconds);

  /// Counts the life down, and tells whether the clone is still in use. A life of exactly 0 lasts one more step.
  virtual bool OnUpdate(float step);

  /// Sends the clone back if it is in use.
  virtual void InactivateSelf();

  /// Sends the clone back whatever its state.
  void ReturnSelf();
  void ReturnSelfAtOnce() { ReturnSelf(); }

  void OnBeforeReturn() override;

  /// In use. Only the clone's own flag counts: under a hidden parent its life runs on.
  bool SelfActived() const { return !InPool() && GetObject().IsActiveSelf() && life_ >= 0; }
  float LifeLen() const { return life_; }
  int MySID() const { return GetObject().Id(); }

  /// A companion on the same clone, in practice its time-scale follower, and what to do with it before each return.
  Ref<Component> AdditionalParemeterForBortherComponentTimeScaleChangedAnnouncer;
  std::function<void(Ref<Component>)> OnReturn2Pool2DoInAdditionalParemeter;

 protected:
  void OnCreated() override { AddSingleRetunnerObject(this); }
  void OnEnabled() override { OnReborn(); }
  void OnDestroyed() override;

 private:
  static constexpr float kIdle = -1.0f;

  static Ref<ObjectPoolUnitReturnHelper> FindRegistered(int sid);

  float life_ = kIdle;
};

}  // namespace fathom
