/*
 * Derives a frame's deltas from one clock reading, then pays out the accumulated scaled time as
 * fixed physics steps. Start must come before BeginFrame, which uses the clock pointer unchecked;
 * Real and the tick functions throw while there is no clock.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Clock.h"

namespace fathom {
namespace {
constexpr double kHeadStart = 0.001;  // the game takes a real time of 0 to mean "never"
constexpr float kSmoothing = 0.2f;    // the newest frame's share in the smoothed delta
}  // namespace

double Time::Real() { return Get().Source().Seconds() - Get().startedAt_ + kHeadStart; }

int64_t Time::LocalTicks() { return Get().Source().UtcTicks() + UtcOffsetTicks(); }

int64_t Time::UtcOffsetTicks() { return Get().Source().UtcOffsetTicks(); }

const Clock& Time::Source() const {
  if (!clock_) throw std::logic_error("no engine is running");
  return *clock_;
}

void Time::Start(const Clock& clock) {
  clock_ = &clock;
  startedAt_ = frameBeganAt_ = clock.Seconds();
}

void Time::BeginFrame() {
  const double now = clock_->Seconds();
  // Time beyond the longest frame is dropped, not owed to the next one: a stall of 2 s counts as
  // 0.25 s.
  unscaledDelta_ = std::min(static_cast<float>(now - frameBeganAt_), kLongestFrame);
  frameBeganAt_ = now;
  // The first frame has no earlier average to blend with, so it is taken whole. Later, a frame of
  // 0.03 moves an average of 0.02 to 0.022.
  smoothUnscaledDelta_ += (unscaledDelta_ - smoothUnscaledDelta_) * (++frame_ == 1 ? 1 : kSmoothing);
  delta_ = unscaledDelta_ * scale_;
  smoothDelta_ = smoothUnscaledDelta_ * scale_;
  elapsed_ += delta_;
  physicsDebt_ += delta_;
}

bool Time::NextPhysicsStep() {
  // With 0.05 s owed, two calls return true and about 0.01 s is left over. The call that returns
  // false also clears the flag, so callers must loop until then, or Delta would go on giving the
  // physics step.
  inPhysicsStep_ = physicsDebt_ >= kPhysicsStep;
  if (inPhysicsStep_) physicsDebt_ -= kPhysicsStep;
  return inPhysicsStep_;
}

}  // namespace fathom
