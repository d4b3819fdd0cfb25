#pragma once

#include <functional>
#include <vector>

#include "foundation/events/EventOwners.h"

namespace fathom {

/// What every pooled clone carries on its root: it knows the clone's pool and template, and sends it back.
/// On an object that no pool has made, it does nothing.
class ObjPoolUnitBridge : public EventIDDestroierAndRecorder {
 public:
  using ReturnPath = std::function<void(Ref<Object> clone, int templateSID)>;

  virtual void OnFirstCreateByPoolNeed2Do(ReturnPath returnPath, int templateSID);

  /// Marks the clone as taken into use.
  virtual void OnReborn();

  /// Sends the clone back now, without `OnBeforeReturn`.
  virtual void OnReturnSelf2Pool();
  virtual void OnBeforeReturn() {}

  /// Sends the clone back if it is out of its pool.
  virtual void ForceReturnSelfRightNow();

  /// Scales a node of the clone until the clone goes back.
  void SetTempScalAddjust(Vec3 scale, Ref<Object> node);

  /// Whether a pool made this clone.
  bool PoolUseFlag() const { return pooled_; }
  /// From a return until the next activation, so also for a clone that has just been popped.
  bool InPool() const { return inPool_; }
  bool InPoolAndUsePoolFlag() const { return pooled_ && inPool_; }
  bool NeedRemoveFromManagerWhileInPool() const { return InPoolAndUsePoolFlag(); }

  int RebornTimes() const { return rebornTimes_; }
  /// Tells one use of a clone from the next: whoever keeps a clone can keep this number with it.
  int ReturnTimes() const { return returnTimes_; }
  /// The SID of the clone's template.
  int SIDSrcObj() const { return templateSID_; }
  const ReturnPath& MyReturnBackAction() const { return returnPath_; }

 private:
  struct OwnScale {
    Ref<Object> kLocalScaleTrans;
    Vec3 kLocalScaleSrc;
  };

  ReturnPath returnPath_;
  std::vector<OwnScale> ownScales_;
  int templateSID_ = 0;
  int rebornTimes_ = 0;
  int returnTimes_ = 0;
  bool pooled_ = false;
  bool inPool_ = false;
};

}  // namespace fathom
