#pragma once

#include <vector>

#include "platform/physics/geometry/Shapes.h"

namespace fathom::geometry {

/// Moves a rigid group of shapes among obstacles: out of what it overlaps, up to what is in its way, and along it.
/// It never touches anything, but keeps `kSkin` away.
class Slider {
 public:
  static constexpr double kSkin = 0.01;

  /// Starts afresh. `freeAxes` has 1 for each world axis along which the group may move and 0 for the others.
  void Reset(const Vector& freeAxes);
  /// Makes `obstacle` block `shape`, one of the group's shapes where it stands before any move.
  void Block(const Convex& shape, const Convex& obstacle);
  bool IsUnobstructed() const { return pairs_.empty(); }
  bool IsOverlapping() const { return DeepestPush() != Vector(0); }

  /// Leaves all overlaps by the shortest way.
  void PushOut();
  /// Travels for `seconds`, and takes out of `velocity` whatever runs into a surface.
  void Slide(Vector& velocity, double seconds);

  /// The sum of all moves since the reset.
  const Vector& Offset() const { return offset_; }

 private:
  struct Pair {
    Convex shape;
    Convex obstacle;
    Gap atStart;
  };
  struct Impact {
    double fraction;  // of the move
    Vector normal;    // unit length
  };

  Gap GapAt(const Pair& pair, const Vector& offset) const;
  Vector DeepestPush() const;
  std::optional<Impact> FirstImpact(const Vector& move) const;
  std::optional<Impact> ImpactWith(const Pair& pair, const Vector& move, double limit) const;

  std::vector<Pair> pairs_;
  Vector freeAxes_{1};
  Vector offset_{0};
};

}  // namespace fathom::geometry
