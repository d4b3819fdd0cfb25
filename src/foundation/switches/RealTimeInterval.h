#pragma once

#include "platform/core/Time.h"

namespace fathom {

/// Paces a job that needn't run every frame, on real time.
class RealTimeInterval {
 public:
  /// True, and the wait begins again, when that many seconds have passed since it was last true.
  bool Elapsed(float seconds) {
    const double now = Time::Real();
    if (now - last_ < seconds) return false;
    last_ = now;
    return true;
  }

 private:
  double last_ = -1;
};

}  // namespace fathom
