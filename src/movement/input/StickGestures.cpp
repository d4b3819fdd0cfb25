/*
 * Sorts a finger's press into click, slash or neither by comparing positions and real times. Press
 * opens the record, Drag keeps track of the latest straight stroke, and Release judges both and
 * clears them, so a release without a press yields nothing. Click and slash are tested separately,
 * and one release may report both.
 */
#include "movement/input/StickGestures.h"

#include "foundation/PublicConst.h"
#include "platform/core/Time.h"

namespace fathom {
namespace {

constexpr double kGapBetweenSlashKinds = 0.02;  // seconds; a press that ends within it is neither kind

const PublicConst& Limits() { return *PublicConst::kInstance(); }

std::optional<Vec2> IfLongerThan(float length, Vec2 travel) {
  return Length(travel) > length ? std::optional(travel) : std::nullopt;
}

}  // namespace

void StickGestures::Press(Vec2 position) {
  press_ = Moment{position, Time::Real()};
  stroke_.reset();
}

void StickGestures::Drag(Vec2 position, Vec2 movement) {
  const double now = Time::Real();
  // After a pause the old stroke no longer counts, and a new one starts here.
  if (!stroke_ || now - stroke_->lastStep > Limits().cfHoldSlashCountTimeSingleDrag) {
    stroke_ = Stroke{{position, now}, movement, now};
  } else if (Angle(stroke_->direction, movement) > Limits().cfSlashAbsAngleForHoldSlash) {
    // A sharp turn drops the stroke, and the next drag begins another. Each step is compared with
    // the one before, so with a limit of 30 degrees a curve of 20-degree steps still passes.
    stroke_.reset();
  } else {
    stroke_->direction = movement;
    stroke_->lastStep = now;
  }
}

StickGestures::Result StickGestures::Release(Vec2 position) {
  Result result;
  if (press_) {
    const Moment release{position, Time::Real()};
    // If the maximum were 0.3 s, a hold of 0.31 s would go to Slash and be refused there, and one
    // of 0.35 s would go to HoldSlash.
    const bool held = release.time - press_->time >= Limits().cfSlashHoldTimeLenMax + kGapBetweenSlashKinds;
    if (IsClick(release)) result.click = position;
    result.slash = held ? HoldSlash(release) : Slash(release);
  }
  press_.reset();
  stroke_.reset();
  return result;
}

bool StickGestures::IsClick(Moment release) const {
  const double held = release.time - press_->time;
  return held >= Limits().fClickHoldTimeLenMin && held <= Limits().fClickHoldTimeLenMax &&
         Distance(release.position, press_->position) < Limits().fAbsClickDistanceMax;
}

std::optional<Vec2> StickGestures::Slash(Moment release) const {
  const double held = release.time - press_->time;
  if (held < Limits().cfSlashHoldTimeLenMin || held > Limits().cfSlashHoldTimeLenMax) return std::nullopt;
  return IfLongerThan(Limits().cfSlashAbsDistancePixMin, release.position - press_->position);
}

std::optional<Vec2> StickGestures::HoldSlash(Moment release) const {
  if (!stroke_ || release.time - stroke_->lastStep > Limits().cfHoldSlashCountTimeSingleDrag) return std::nullopt;
  // Only the stroke's own time counts here, not that of the whole press.
  if (release.time - stroke_->start.time > Limits().cfSlashHoldTimeLenMax) return std::nullopt;
  return IfLongerThan(Limits().cfSlashAbsDistancePixMinForHoldScreenCheck, release.position - stroke_->start.position);
}

}  // namespace fathom
