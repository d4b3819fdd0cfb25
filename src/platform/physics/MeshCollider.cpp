/*
 * Offers a mesh in two forms: a box for the index, and a shell of world-space triangles for exact
 * tests. The shell is built when first asked for and reused while mesh and pose stay the same.
 */
#include "platform/physics/MeshCollider.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/physics/geometry/Shell.h"
#include "platform/render/Mesh.h"

namespace fathom {
namespace {

using geometry::Vector;

std::vector<Vector> WorldCorners(const Mesh& mesh, const WorldPose& pose) {
  std::vector<Vector> corners;
  corners.reserve(mesh.Triangles().size());
  for (const uint32_t index : mesh.Triangles()) {
    corners.push_back(pose.position + pose.axes * Vector(mesh.Positions()[index]));
  }
  const bool mirrored = glm::determinant(pose.axes) < 0;
  // Mirroring flips the winding, which would turn the surface inward. Reversing the whole list
  // keeps the triangles together: corners 0 1 2 3 4 5 become 5 4 3, then 2 1 0.
  if (mirrored) std::reverse(corners.begin(), corners.end());
  return corners;
}

}  // namespace

FATHOM_REGISTER(MeshCollider);

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::Describe(Schema<MeshCollider>& schema) {
  schema.Base<Collider>();
  schema.Field("mesh", &MeshCollider::mesh_);
}

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
  mesh_ = mesh;
  // `ConcaveShell` compares only poses, so it would not notice a new mesh by itself.
  shell_.reset();
  NoteShapeChanged();
}

geometry::Convex MeshCollider::Hull() const {
  const WorldPose& pose = GetObject().World();
  const Bounds local = mesh_ ? mesh_->LocalBounds() : Bounds{};
  const Vector min = local.min, max = local.max;
  Vector reach(0);
  // Each local axis adds its share to the world-aligned half size. A square of side 2 turned by 45
  // degrees reaches about 1.41 along both world axes of its plane.
  for (int i = 0; i < 3; ++i) reach += glm::abs(pose.axes[i]) * (max[i] - min[i]) * 0.5;
  return geometry::Box{pose.position + pose.axes * (min + max) * 0.5, {kRight, kUp, kForward}, reach};
}

const geometry::Shell* MeshCollider::ConcaveShell() const {
  const WorldPose& pose = GetObject().World();
  if (!shell_ || pose.position != shellPose_.position || pose.axes != shellPose_.axes) {
    // Without a mesh the shell is empty but not null, as null would tell callers to use the hull.
    shell_ = std::make_unique<geometry::Shell>(mesh_ ? WorldCorners(*mesh_, pose) : std::vector<Vector>());
    shellPose_ = pose;
  }
  return shell_.get();
}

}  // namespace fathom
