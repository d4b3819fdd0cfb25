#pragma once

#include "foundation/events/EventOwners.h"

namespace fathom {

struct E_BulletTimeTriggered;

/// The base of pooled effects and sounds that play at the game's time scale. Their pool sets the speed once, when it
/// hands them out, and puts it back to 1 when they return.
class TimeScaleChangeAnnouncerBase : public EventIDDestroierAndRecorder {
 public:
  bool Regeisted() const { return ulRegeisted != kNotRegistered; }

  /// Asking for the state that it is already in is an error.
  void RegeistOrRemoveBulletTimeTriggered(bool regeist);

  void SetDirectlyStartSpeedPer(float speed) { ApplySpeed(speed); }
  virtual void OnBeforeReturn2Pool() { ApplySpeed(1.0f); }

 protected:
  void OnCreated() override { BaseInited = true; }

  /// Sets the playback speed. False when the component has not been created yet.
  virtual bool ApplySpeed(float /*speed*/) { return BaseInited; }
  virtual void OnBulletEnterOrOut(bool enter);

  bool BaseInited = false;

 private:
  static constexpr EventID kNotRegistered = 0xdeaddeaddeaddead;

  void OnBulletTimeTriggered(const E_BulletTimeTriggered& event);

  EventID ulRegeisted = kNotRegistered;
};

}  // namespace fathom
