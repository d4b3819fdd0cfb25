/*
 * Ties each collider to the index that finds it and to the body that carries it. Enabling lists
 * the collider and joins it to the nearest body; disabling undoes both. A change of pose or shape
 * only marks it stale, and the index asks for its new hull when the layer is next searched.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/physics/ColliderIndex.h"
#include "platform/physics/RigidBody.h"

namespace fathom {

using geometry::Vector;

FATHOM_REGISTER(SphereCollider);
FATHOM_REGISTER(BoxCollider);

void Collider::Describe(Schema<Collider>& schema) { schema.Field("trigger", &Collider::trigger_); }

Bounds Collider::WorldBounds() const {
  const geometry::Region region = RegionOf(Hull());
  return {Vec3(region.min), Vec3(region.max)};
}

void Collider::NoteShapeChanged() {
  // One place in the stale list covers any number of changes before the next search. An unlisted
  // collider has no layer to be stale in.
  if (IsListed() && listing_.placeAmongStale == Listing::kNone) Global<ColliderIndex>().MarkStale(*this);
}

void Collider::OnEnabled() {
  Global<ColliderIndex>().Add(*this);
  // Must follow `Add`: an unlisted collider joins no body.
  JoinNearestBody();
}

void Collider::OnDisabled() {
  if (!IsListed()) return;
  Global<ColliderIndex>().Remove(*this);
  // The listing is empty by now, so this finds no body and leaves the old one.
  JoinNearestBody();
}

void Collider::OnLayerChanged() {
  if (!IsListed()) return;
  // `Remove` still needs the old layer, which the listing holds; `Add` then reads the new one from
  // the object.
  Global<ColliderIndex>().Remove(*this);
  Global<ColliderIndex>().Add(*this);
}

void Collider::JoinNearestBody() {
  const Ref<RigidBody> nearest = IsListed() ? GetObject().FindAbove<RigidBody>() : nullptr;
  if (nearest == body_) return;
  if (body_) std::erase(body_->colliders_, this);
  body_ = nearest;
  if (body_) body_->colliders_.push_back(this);
}

void SphereCollider::Describe(Schema<SphereCollider>& schema) {
  schema.Base<Collider>();
  schema.Field("center", &SphereCollider::center_);
  schema.Field("radius", &SphereCollider::radius_);
}

geometry::Convex SphereCollider::Hull() const {
  const WorldPose& pose = GetObject().World();
  const auto squaredScale = [&](int axis) { return glm::dot(pose.axes[axis], pose.axes[axis]); };
  // Squares are compared so that one root is enough. Axes of length 1, 2 and 3 give 1, 4 and 9, so
  // a radius of 0.5 becomes 1.5.
  const double scale = std::sqrt(std::max({squaredScale(0), squaredScale(1), squaredScale(2)}));
  return geometry::Sphere{pose.position + pose.axes * Vector(center_), std::abs(radius_) * scale};
}

void BoxCollider::Describe(Schema<BoxCollider>& schema) {
  schema.Base<Collider>();
  schema.Field("center", &BoxCollider::center_);
  schema.Field("size", &BoxCollider::size_);
}

void BoxCollider::SetSize(Vec3 size) {
  size_ = size;
  NoteShapeChanged();
}

geometry::Convex BoxCollider::Hull() const {
  const WorldPose& pose = GetObject().World();
  // The box's axes come from the rotation alone, and the scale goes into the half size: a size of
  // 2 under a scale of 3 gives 3.
  const glm::dmat3 turn = glm::mat3_cast(pose.rotation);
  const Vector scale(glm::length(pose.axes[0]), glm::length(pose.axes[1]), glm::length(pose.axes[2]));
  return geometry::Box{.center = pose.position + pose.axes * Vector(center_),
                       .axes = {turn[0], turn[1], turn[2]},
                       .halfSize = glm::abs(Vector(size_)) * scale * 0.5};
}

}  // namespace fathom
