#include "platform/physics/geometry/Slider.h"

#include <algorithm>
#include <span>

namespace fathom::geometry {
namespace {

constexpr double kGraze = 1e-4;    // a move may cut this far into the skin, so that seams in a floor don't trip it
constexpr double kSettled = 1e-6;  // less than this inside the skin is not worth a push
constexpr int kMaxPushes = 24;
constexpr int kMaxAdvances = 32;
constexpr int kMaxSurfaces = 4;  // met in one slide

/// The velocity nearest to the wanted one that runs into none of the surfaces. The last one is the one just met.
Vector Deflect(const Vector& wanted, std::span<const Vector> normals) {
  const auto isClear = [&](const Vector& velocity) {
    return std::all_of(normals.begin(), normals.end(), [&](const Vector& n) { return glm::dot(velocity, n) > -kTiny; });
  };
  const Vector& newest = normals.back();
  const Vector alongSurface = wanted - newest * glm::dot(wanted, newest);
  if (isClear(alongSurface)) return alongSurface;

  for (const Vector& earlier : normals.first(normals.size() - 1)) {
    const Vector crease = glm::cross(newest, earlier);
    if (glm::length(crease) < kTiny) continue;
    const Vector alongCrease = crease * (glm::dot(wanted, crease) / glm::dot(crease, crease));
    if (isClear(alongCrease)) return alongCrease;
  }
  return Vector(0);
}

}  // namespace

void Slider::Reset(const Vector& freeAxes) {
  pairs_.clear();
  freeAxes_ = freeAxes;
  offset_ = Vector(0);
}

void Slider::Block(const Convex& shape, const Convex& obstacle) {
  pairs_.push_back({shape, obstacle, GapBetween(shape, obstacle, freeAxes_)});
}

Gap Slider::GapAt(const Pair& pair, const Vector& offset) const {
  if (offset == Vector(0)) return pair.atStart;
  return GapBetween(Shifted(pair.shape, offset), pair.obstacle, freeAxes_);
}

Vector Slider::DeepestPush() const {
  Vector push(0);
  double deepest = kSettled;
  for (const Pair& pair : pairs_) {
    const Gap gap = GapAt(pair, offset_);
    const Vector way = gap.normal * freeAxes_;
    const double depth = kSkin - gap.distance;
    if (depth <= deepest || glm::length(way) < kGraze) continue;
    deepest = depth;
    push = glm::normalize(way) * depth;
  }
  return push;
}

void Slider::PushOut() {
  Vector push(0);
  for (int i = 0; i < kMaxPushes; ++i) {
    push = DeepestPush();
    if (push == Vector(0)) return;
    offset_ += push;
  }
  offset_ -= push * 0.5;  // wedged between two walls: stay midway
}

// The gap between two convex shapes never closes faster than it does now, so advancing by the present gap at the
// present rate cannot overshoot. Against a flat face one advance is exact.
std::optional<Slider::Impact> Slider::ImpactWith(const Pair& pair, const Vector& move, double limit) const {
  double fraction = 0;
  for (int advance = 0;; ++advance) {
    const Gap gap = GapAt(pair, offset_ + move * fraction);
    const double room = std::max(gap.distance - (kSkin - kGraze), 0.0);
    const double closing = -glm::dot(gap.normal, move);
    if (closing * (limit - fraction) <= room + kTiny) return std::nullopt;
    if (room < kTiny || advance == kMaxAdvances) return Impact{fraction, gap.normal};
    fraction += room / closing;
  }
}

std::optional<Slider::Impact> Slider::FirstImpact(const Vector& move) const {
  std::optional<Impact> first;
  for (const Pair& pair : pairs_) {
    if (const auto impact = ImpactWith(pair, move, first ? first->fraction : 1.0)) first = impact;
  }
  return first;
}

void Slider::Slide(Vector& velocity, double seconds) {
  const Vector wanted = velocity;
  std::array<Vector, kMaxSurfaces> normals;
  for (size_t met = 0; met < normals.size() && velocity != Vector(0); ++met) {
    const Vector move = velocity * seconds;
    const auto impact = FirstImpact(move);
    if (!impact) {
      offset_ += move;
      return;
    }
    // The impact lies a graze inside the skin: stop that much earlier.
    const double fraction = std::max(impact->fraction + kGraze / glm::dot(impact->normal, move), 0.0);
    offset_ += move * fraction;
    seconds *= 1 - fraction;
    normals[met] = glm::normalize(impact->normal * freeAxes_);
    velocity = Deflect(velocity, std::span(normals).first(met + 1));
    if (glm::dot(velocity, wanted) <= 0) velocity = Vector(0);  // a corner must not throw it back
  }
}

}  // namespace fathom::geometry
