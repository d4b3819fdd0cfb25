/*
 * Converts between an object's local pose, which is what it stores, and its world pose, which is
 * worked out from the parent's when needed. Setters that take world values first undo the parent's
 * pose, so they need a parent. A change marks the object and everything below it as stale, and
 * RefreshWorld later rebuilds one object, asking its parent first. So below a stale object all
 * others are stale too, which lets InvalidateWorld stop early.
 */
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace fathom {
namespace {

/// Undoes a pose's rotation and scale. What a scale of zero has flattened stays at zero.
glm::dmat3 InverseAxes(const WorldPose& pose) {
  // A flattened axis has no inverse, so the columns are then inverted one by one: divided by their
  // squared length and transposed. With scales 2, 0 and 1 and no rotation this gives 0.5, 0 and 1,
  // where a plain inverse would divide by zero.
  if (glm::determinant(pose.axes) != 0) return glm::inverse(pose.axes);
  glm::dmat3 rows = pose.axes;
  for (int i = 0; i < 3; ++i) {
    if (const double squared = glm::dot(rows[i], rows[i]); squared > 0) rows[i] /= squared;
  }
  return glm::transpose(rows);
}

/// How far `axes` reach along the axes of `rotation`.
glm::dvec3 ScaleAlong(const glm::dquat& rotation, const glm::dmat3& axes) {
  const glm::dmat3 unit = glm::mat3_cast(rotation);
  // The dot product keeps the sign, so a mirrored axis gives a negative scale. Any skew is
  // dropped.
  return {glm::dot(unit[0], axes[0]), glm::dot(unit[1], axes[1]), glm::dot(unit[2], axes[2])};
}

}  // namespace

Vec3 Object::Scale() const { return Vec3(ScaleAlong(World().rotation, World().axes)); }

void Object::SetPrecisePosition(const glm::dvec3& position) {
  const WorldPose& above = parent_->World();
  const glm::dvec3 local = InverseAxes(above) * (position - above.position);
  // Without a change the subtree stays fresh and no component is told.
  if (local == localPosition_) return;
  localPosition_ = local;
  InvalidateWorld();
}

void Object::SetRotation(Quat rotation) {
  // The conjugate undoes a rotation only if that has unit length, hence the normalizing. Under a
  // parent turned by 90 degrees, a wish for 120 about the same axis is stored as 30.
  localRotation_ = glm::normalize(glm::conjugate(parent_->World().rotation) * glm::dquat(rotation));
  InvalidateWorld();
}

void Object::SetLocalPosition(Vec3 position) {
  if (glm::dvec3(position) == localPosition_) return;
  localPosition_ = position;
  InvalidateWorld();
}

void Object::SetLocalRotation(Quat rotation) {
  localRotation_ = glm::normalize(glm::dquat(rotation));
  InvalidateWorld();
}

void Object::SetLocalScale(Vec3 scale) {
  if (glm::dvec3(scale) == localScale_) return;
  localScale_ = scale;
  InvalidateWorld();
}

void Object::LookAt(Vec3 point, Vec3 up) {
  // A point at the object's own position gives no direction, so the rotation stays as it is.
  if (const Vec3 direction = point - Position(); !IsZero(direction)) SetRotation(LookRotation(direction, up));
}

Vec3 Object::ToWorld(Vec3 localPoint) const { return Vec3(World().position + World().axes * glm::dvec3(localPoint)); }

void Object::RefreshWorld() const {
  worldIsStale_ = false;
  if (!parent_) return;
  const WorldPose& above = parent_->World();
  glm::dmat3 axes = glm::mat3_cast(localRotation_);
  // Scales the columns, so the scale acts along the object's own axes before its rotation.
  for (int i = 0; i < 3; ++i) axes[i] *= localScale_[i];
  world_ = {above.position + above.axes * localPosition_, above.rotation * localRotation_, above.axes * axes};
}

void Object::InvalidateWorld() {
  if (worldIsStale_) return;
  worldIsStale_ = true;
  for (const auto& child : children_) child->InvalidateWorld();
  if (componentsHearPose_) TellPoseChanged();
}

void Object::TellPoseChanged() {
  bool anyHears = false;
  for (const auto& component : components_) {
    if (component->created_) component->OnPoseChanged();
    // Read after the call, because the base OnPoseChanged sets the flag. A component not yet
    // created still counts as hearing, so that it gets its first call later.
    anyHears |= !component->deafToPose_;
  }
  componentsHearPose_ = anyHears;
}

void Object::SetWorldPose(const WorldPose& pose) {
  const WorldPose& above = parent_->World();
  const glm::dmat3 inverse = InverseAxes(above);
  localPosition_ = inverse * (pose.position - above.position);
  localRotation_ = glm::normalize(glm::conjugate(above.rotation) * pose.rotation);
  // Measured along the new local rotation, which therefore has to be set first.
  localScale_ = ScaleAlong(localRotation_, inverse * pose.axes);
  InvalidateWorld();
}

}  // namespace fathom
