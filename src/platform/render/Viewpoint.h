#pragma once

#include <glm/mat4x4.hpp>
#include <optional>

#include "platform/core/Math.h"

namespace fathom {

/// Where a part of the frame is seen from: a camera's pose and lens, or the flat screen itself.
class Viewpoint {
 public:
  Viewpoint(const glm::mat4& view, const glm::mat4& projection);

  /// One world unit is one screen pixel.
  static Viewpoint OfScreen();

  const glm::mat4& View() const { return view_; }
  const glm::mat4& Projection() const { return projection_; }
  const glm::mat4& ViewProjection() const { return viewProjection_; }
  Vec3 Position() const { return pose_[3]; }
  Vec3 Right() const { return pose_[0]; }
  Vec3 Up() const { return pose_[1]; }
  Vec3 Forward() const { return pose_[2]; }

  float DepthOf(const Vec3& world) const;
  /// Gives none for a point behind the eye.
  std::optional<Vec2> ToScreen(const Vec3& world) const;
  /// False only when the whole sphere is out of view.
  bool MaySee(const Vec3& center, float radius) const;

 private:
  glm::mat4 view_;
  glm::mat4 projection_;
  glm::mat4 viewProjection_;
  glm::mat4 pose_;
  Vec4 sides_[6];  // planes that face inwards
};

}  // namespace fathom
