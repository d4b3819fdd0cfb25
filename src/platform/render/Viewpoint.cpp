/*
 * Derives a view's pose and its six bounding planes once, then answers where points fall and
 * whether spheres may show.
 */
#include "platform/render/Viewpoint.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <iterator>

#include "platform/input/Screen.h"

namespace fathom {

Viewpoint::Viewpoint(const glm::mat4& view, const glm::mat4& projection)
    : view_(view), projection_(projection), viewProjection_(projection * view), pose_(glm::inverse(view)) {
  const glm::mat4 rows = glm::transpose(viewProjection_);
  for (int axis = 0; axis < 3; ++axis) {
    // A visible point has -w <= x <= w in clip space, so w + x and w - x are the two planes of an
    // axis; row 3 gives w.
    sides_[2 * axis] = rows[3] + rows[axis];
    sides_[2 * axis + 1] = rows[3] - rows[axis];
  }
  // Unit normals make the dot product in MaySee a distance in world units, comparable with a
  // radius.
  for (Vec4& side : sides_) side /= glm::length(Vec3(side));
}

Viewpoint Viewpoint::OfScreen() {
  constexpr float kReach = 10000;  // pixels before and behind the screen, for models inside the interface
  return {glm::mat4(1), glm::orthoLH_NO(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -kReach, kReach)};
}

float Viewpoint::DepthOf(const Vec3& world) const { return glm::dot(world - Position(), Forward()); }

std::optional<Vec2> Viewpoint::ToScreen(const Vec3& world) const {
  const Vec4 clip = viewProjection_ * Vec4(world, 1);
  if (clip.w <= 0) return std::nullopt;
  // Maps -1 to 1 onto 0 to the size: 0.5 on a width of 800 gives 600.
  return (Vec2(clip) / clip.w + 1.0f) * 0.5f * Screen::Size();
}

bool Viewpoint::MaySee(const Vec3& center, float radius) const {
  return std::all_of(std::begin(sides_), std::end(sides_),
                     [&](const Vec4& side) { return glm::dot(side, Vec4(center, 1)) >= -radius; });
}

}  // namespace fathom
