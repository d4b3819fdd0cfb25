#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

/// A speed meter for the object that it sits on. It starts afresh whenever it is enabled.
class RTSpeedCaculater : public EventIDDestroierAndRecorder {
 public:
  void ResetThis();

  Vec3 SpeedLastFrame() const { return lastSpeed_; }
  /// From where it started to where it is, over the time that took.
  Vec3 SpeedAvag() const;
  int TotalFrameCounts() const { return frames_; }
  Vec3 LastFramePostion() const { return lastPosition_; }
  Vec3 TotalMoveDlt() const { return totalMove_; }
  float TotalUsedTime() const { return totalTime_; }

 private:
  void OnEnabled() override { ResetThis(); }
  void OnLateFrameUpdate() override;

  Vec3 lastSpeed_{0};
  Vec3 lastPosition_{0};
  Vec3 totalMove_{0};
  float totalTime_ = 0.0f;
  int frames_ = 0;
};

}  // namespace fathom
