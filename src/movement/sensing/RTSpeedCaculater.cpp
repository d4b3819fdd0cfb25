/*
 * Takes the object's displacement once per late frame, and keeps that step's velocity along with
 * running totals, from which the average is divided on request.
 */
#include "movement/sensing/RTSpeedCaculater.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

constexpr float kShortestTime = 0.00001f;

}  // namespace

FATHOM_REGISTER(RTSpeedCaculater);

void RTSpeedCaculater::ResetThis() {
  lastSpeed_ = totalMove_ = Vec3(0);
  lastPosition_ = GetObject().Position();
  totalTime_ = 0;
  frames_ = 0;
}

// The floor on the time makes a query before the first frame give zero instead of 0 / 0.
Vec3 RTSpeedCaculater::SpeedAvag() const { return totalMove_ / std::max(totalTime_, kShortestTime); }

void RTSpeedCaculater::OnLateFrameUpdate() {
  const float delta = Time::Delta() > 0 ? Time::Delta() : kShortestTime;
  const Vec3 move = GetObject().Position() - lastPosition_;
  ++frames_;
  totalTime_ += delta;
  totalMove_ += move;
  lastSpeed_ = move / delta;
  lastPosition_ = GetObject().Position();
}

}  // namespace fathom
