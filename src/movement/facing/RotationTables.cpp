/*
 * Tabulates poses by angle for each quadrant, so that turning a direction into a rotation costs an
 * arcsine and a lookup. InitAll4 must run first; until then the tables are empty and PoseTowards
 * gives none.
 */
#include "movement/facing/RotationTables.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace fathom {
namespace {

/// Rounding can put the sine, and then the angle, just past their ends.
float DegreesOfSine(float sine) {
  return std::min(std::asin(Clamp01(std::abs(sine))) * kDegreesPerRadian, QuadrantPoses::cfEure90);
}

std::optional<Quat> PoseAt(const QuadrantPoses& poses, float sine) {
  const cRoleBodyRotationPreCaculationUnit* entry = poses.FindCycleRoleBodyCaculationUnit(DegreesOfSine(sine));
  return entry ? std::optional(entry->kEureRotation) : std::nullopt;
}

}  // namespace

QuadrantPoses::QuadrantPoses(Vec3 base, float sign, float step) {
  for (float angle = 0; angle <= cfEure90; angle += step) {
    const Quat turn = AboutAxis(sign * angle, kForward);
    // Steps under a tenth of a degree can put two angles under one key; the later one wins.
    indexByKey_[SGetEureByForDic(angle)] = entries_.size();
    entries_.push_back({angle, turn * FromEuler(base) * turn});
  }
}

const cRoleBodyRotationPreCaculationUnit* QuadrantPoses::FindCycleRoleBodyCaculationUnit(float angle) const {
  if (entries_.empty() || angle < 0 || angle > cfEure90) return nullptr;
  if (const auto hit = indexByKey_.find(SGetEureByForDic(angle)); hit != indexByKey_.end()) {
    return &entries_[hit->second];
  }
  // With a step of 1, 30.04 finds the entry of 30 by its key, while 30.5 has no key and takes 31.
  const auto next = std::ranges::lower_bound(entries_, angle, {}, &cRoleBodyRotationPreCaculationUnit::fEureAngle);
  return next == entries_.end() ? &entries_.back() : &*next;
}

std::string QuadrantPoses::Listing() const {
  std::string text;
  for (const auto& [angle, rotation] : entries_) {
    const Vec3 euler = ToEuler(rotation);
    text += fmt::format("[{}:({:.1f}, {:.1f}, {:.1f})]", angle, euler.x, euler.y, euler.z);
  }
  return text;
}

void cCycleRoleBodyRotationPreCaculation::InitAll4(float step) {
  // The constructor's loop would not end with a step of 0 or less.
  step = step == 0 ? 1 : std::abs(step);
  LeftUp = {{0, -90, 0}, -1, step};
  RightUp = {{-90, 0, 180}, -1, step};
  LeftDown = {{0, -90, 0}, +1, step};
  RightDown = {{0, 90, 0}, -1, step};
}

std::optional<Quat> cCycleRoleBodyRotationPreCaculation::PoseTowards(Vec2 direction) const {
  if (direction.x <= 0) return PoseAt(direction.y >= 0 ? LeftUp : LeftDown, direction.y);
  // Up and right, x is the sine of the angle from the vertical: (0.5, 0.87) looks up 30 degrees.
  // Straight up has an x of 0, and so takes LeftUp at 90.
  return direction.y >= 0 ? PoseAt(RightUp, direction.x) : PoseAt(RightDown, direction.y);
}

void cCycleRoleBodyRotationPreCaculation::PrintMyAllInfo() const {
  Log::Warning("LEFT UP:{}", LeftUp.Listing());
  Log::Warning("LEFT DOWN:{}", LeftDown.Listing());
  Log::Warning("RIGHT UP:{}", RightUp.Listing());
  Log::Warning("RIGHT DOWN:{}", RightDown.Listing());
}

}  // namespace fathom
