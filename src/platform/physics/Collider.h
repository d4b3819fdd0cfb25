#pragma once

#include "platform/physics/geometry/RegionTree.h"
#include "platform/physics/geometry/Shapes.h"
#include "platform/scene/Component.h"

namespace fathom {

class RigidBody;
namespace geometry {
class Shell;
}

/// The room that an object takes up, on its object's layer and scaled with it. Rays see every enabled collider.
/// A solid one also stops bodies; a trigger only tells a `ContactListener` what is inside it.
class Collider : public Component {
 public:
  static void Describe(Schema<Collider>& schema);

  /// Always up to date, also while the collider is disabled or its object inactive.
  Bounds WorldBounds() const;

  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger) { trigger_ = trigger; }

  /// The nearest body on its object or above it, while the collider is enabled. Scenery has none.
  const Ref<RigidBody>& Body() const { return body_; }

  /// The shape in the world. For a concave collider, the box around it.
  virtual geometry::Convex Hull() const = 0;
  /// Null unless the collider is concave.
  virtual const geometry::Shell* ConcaveShell() const { return nullptr; }

 protected:
  void NoteShapeChanged();

 private:
  friend class ColliderIndex;
  friend class RigidBody;

  /// What the `ColliderIndex` knows of an enabled collider.
  struct Listing {
    static constexpr int kNone = -1;

    int layer = kNone;
    int placeAmongStale = kNone;
    geometry::RegionTreeBase::Leaf leaf = nullptr;
    geometry::Convex hull;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnPoseChanged() override { NoteShapeChanged(); }
  void OnAncestryChanged() override { JoinNearestBody(); }
  void OnLayerChanged() override;

  bool IsListed() const { return listing_.layer != Listing::kNone; }
  void JoinNearestBody();

  bool trigger_ = false;
  Ref<RigidBody> body_;
  Listing listing_;
};

/// A ball. Under an uneven scale it stays a ball, and takes the largest of the three factors.
class SphereCollider final : public Collider {
 public:
  static void Describe(Schema<SphereCollider>& schema);

  /// Before scaling.
  float Radius() const { return radius_; }

  geometry::Convex Hull() const override;

 private:
  Vec3 center_{0};
  float radius_ = 0.5f;
};

/// A box that turns with its object.
class BoxCollider final : public Collider {
 public:
  static void Describe(Schema<BoxCollider>& schema);

  /// Before scaling.
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);

  geometry::Convex Hull() const override;

 private:
  Vec3 center_{0};
  Vec3 size_{1};
};

}  // namespace fathom
