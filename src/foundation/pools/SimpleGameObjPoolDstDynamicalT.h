#pragma once

#include "foundation/pools/AuthoredPool.h"
#include "foundation/pools/ObjectPoolUnitReturnHelper.h"

namespace fathom {

class TimeScaleChangeAnnouncerBase;

/// A pool that counts down the lives of the clones it has handed out, on game time and in one pass a frame.
class TimedPool : public AuthoredPool {
 public:
  static void Describe(Schema<TimedPool>& schema);

  /// Before a return, puts a time-scale follower back to full speed and takes it off the bus.
  static void OnBeforeObjectReturn2Pool2Do(Ref<Component> companion);

  /// Starts counting for a clone that has been given its life. It is counted once, however often it is announced.
  void OnSuccessfullyTriggered(Ref<ObjectPoolUnitReturnHelper> helper);

 protected:
  TimedPool() : AuthoredPool(12) {}

  void OnStarted() override;
  virtual void OnUpdateAllUsingHelper();

  /// Takes every clone back but those that `keep` names. One that was destroyed while in use gives the warning.
  void ReturnAllInUse(std::string_view goneWarning,
                      const std::function<bool(const ObjectPoolUnitReturnHelper&)>& keep = nullptr);

  /// The clone's time-scale follower, which is added if it is missing.
  template <class Follower>
  static Ref<Follower> FollowerOf(Ref<ObjectPoolUnitReturnHelper> helper) {
    if (!helper) return nullptr;
    Ref<Component>& companion = helper->AdditionalParemeterForBortherComponentTimeScaleChangedAnnouncer;
    if (!companion.As<Follower>()) {
      companion = helper->GetObject().Add<Follower>();
      helper->OnReturn2Pool2DoInAdditionalParemeter = &OnBeforeObjectReturn2Pool2Do;
    }
    return companion.As<Follower>();
  }

  /// Sets a follower to the time scale of the moment, and lets it hear of bullet time.
  static void StartFollowing(Ref<TimeScaleChangeAnnouncerBase> follower);

  std::string ObjPoolName = "DTObjPool";
  std::vector<Ref<ObjectPoolUnitReturnHelper>> MyUsingEffects;

 private:
  void OnFrameUpdate() override { OnUpdateAllUsingHelper(); }
};

/// A timed pool whose clones all get the bridge `T`, so that its templates needn't carry one.
template <class T>
class SimpleGameObjPoolDstDynamicalT : public TimedPool {
 protected:
  SimpleGameObjPoolDstDynamicalT() {
    DstDynamicalT = [](Object& clone) { clone.FindOrAdd<T>(); };
  }

  /// Pops a clone, and gives its bridge.
  Ref<T> PopBridge(std::string_view name) {
    const Ref<Object> clone = PopCacheGameObjByStrKey(name);
    return clone ? clone->Find<T>() : nullptr;
  }
};

}  // namespace fathom
