#pragma once

#include <memory>

#include "platform/physics/Collider.h"

namespace fathom {

class Mesh;

/// Scenery of any shape: a reef, a cave, the sea floor. The mesh should enclose a solid and face outward.
/// It stops bodies but is never stopped itself, and moving it is costly.
class MeshCollider final : public Collider {
 public:
  static void Describe(Schema<MeshCollider>& schema);

  MeshCollider();
  ~MeshCollider() override;

  void SetMesh(Ref<Mesh> mesh);

  geometry::Convex Hull() const override;
  const geometry::Shell* ConcaveShell() const override;

 private:
  Ref<Mesh> mesh_;
  mutable std::unique_ptr<geometry::Shell> shell_;  // built on first use
  mutable WorldPose shellPose_;
};

}  // namespace fathom
