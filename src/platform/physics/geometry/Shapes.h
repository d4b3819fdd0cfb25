#pragma once

#include <array>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <variant>

/// The shapes that physics works with. All are in world space and in double precision: in single precision a
/// hundredth of a unit is lost against a slab a thousand units wide.
namespace fathom::geometry {

using Vector = glm::dvec3;

/// A ray that starts this close to a surface starts on it. Wide enough for a hit point that was rounded to float.
constexpr double kOnSurface = 1e-4;
/// Less than this counts as nothing.
constexpr double kTiny = 1e-9;

/// An axis-aligned box, faces included.
struct Region {
  Vector min{0};
  Vector max{0};

  static Region Around(const Vector& center, const Vector& reach) { return {center - reach, center + reach}; }
  Region Grown(double margin) const { return {min - margin, max + margin}; }
  bool Overlaps(const Region& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
           min.z <= other.max.z && max.z >= other.min.z;
  }
  bool Contains(const Region& other) const {
    return min.x <= other.min.x && max.x >= other.max.x && min.y <= other.min.y && max.y >= other.max.y &&
           min.z <= other.min.z && max.z >= other.max.z;
  }
};

struct Sphere {
  Vector center{0};
  double radius = 0;
};

struct Box {
  Vector center{0};
  std::array<Vector, 3> axes;  // unit length, at right angles
  Vector halfSize{0};
};

struct Triangle {
  std::array<Vector, 3> corners;
  Vector normal{0};  // unit length, along (b - a) x (c - a); points out of the solid
};

using Convex = std::variant<Sphere, Box, Triangle>;

Region RegionOf(const Convex& shape);
Vector CenterOf(const Convex& shape);
Convex Shifted(Convex shape, const Vector& offset);
Vector ClosestPoint(const Triangle& triangle, const Vector& point);

/// How one shape stands to another.
struct Gap {
  double distance = 0;  // negative when they overlap; never more than the true distance
  Vector normal{0};     // unit length; the way in which the first shape gets clear of the second
};

/// `freeAxes` has 1 for each world axis along which `shape` can move and 0 for the others. It decides which way
/// out of an overlap counts as the shortest.
Gap GapBetween(const Convex& shape, const Convex& other, const Vector& freeAxes = Vector(1));

struct Segment {
  Vector origin{0};
  Vector direction{0};  // unit length
  double length = 0;
};

/// Where a segment passes through a surface.
struct Crossing {
  double distance = 0;
  Vector normal{0};  // the surface's outward normal
};

/// A sphere or a box is only crossed on the way in. A triangle is crossed from either side.
std::optional<Crossing> Cross(const Segment& segment, const Convex& shape);
std::optional<Crossing> Cross(const Segment& segment, const Triangle& triangle);

}  // namespace fathom::geometry
