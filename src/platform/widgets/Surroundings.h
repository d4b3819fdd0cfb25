#pragma once

#include <optional>
#include <vector>

#include "platform/core/Area.h"

namespace fathom {

class Camera;

/// The side of a straight line that its normal points to.
struct HalfPlane {
  Vec2 point{0};
  Vec2 normal{0};

  float Depth(Vec2 position) const { return glm::dot(position - point, normal); }
};

/// What the canvases, masks, fade groups and controls above an object do to it.
struct Surroundings {
  const Camera* camera = nullptr;  // none on an overlay canvas
  int order = 0;
  Color tint{1, 1, 1, 1};
  bool catches = true;

  /// What the masks leave visible, in screen pixels, and an upright box round it for models and particles.
  std::vector<HalfPlane> clip;
  std::optional<Area> clipBox;

  /// A pressed control is drawn smaller without being moved: each world point p is drawn at p * zoom + shift.
  float zoom = 1;
  Vec3 shift{0};

  Vec3 Drawn(const Vec3& world) const { return world * zoom + shift; }
  Vec2 ToScreen(const Vec3& world) const;
};

}  // namespace fathom
