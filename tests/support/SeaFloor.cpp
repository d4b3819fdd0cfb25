/*
 * Builds a solid strip of ground by giving the profile a depth, and puts it in the scene as a mesh
 * collider. The collider gets a plain pointer, so this class owns the mesh.
 */
#include "support/SeaFloor.h"

#include "platform/physics/MeshCollider.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Layers.h"

namespace fathom {

SeaFloor::SeaFloor(const std::vector<Vec2>& profile, float bottom, float thickness) {
  // Each point of the profile gives a rib of four corners, and neighbouring ribs are joined all round.
  const float side = thickness / 2;
  std::vector<Vec3> corners;
  for (const Vec2 top : profile) {
    corners.insert(corners.end(), {{top, -side}, {top, side}, {top.x, bottom, side}, {top.x, bottom, -side}});
  }
  std::vector<uint32_t> triangles;
  const auto addQuad = [&](uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
  };
  // The profile needs at least one point, or the subtraction wraps round.
  const auto lastRib = static_cast<uint32_t>(corners.size() - 4);
  for (uint32_t rib = 0; rib < lastRib; rib += 4) {
    // The remainder joins the fourth corner to the first: for rib 0 and i = 3 the quad is 3, 0, 4,
    // 7.
    for (uint32_t i = 0; i < 4; ++i) addQuad(rib + i, rib + (i + 1) % 4, rib + 4 + (i + 1) % 4, rib + 4 + i);
  }
  // The two end caps face opposite ways, so their corners run in opposite orders.
  addQuad(3, 2, 1, 0);
  addQuad(lastRib, lastRib + 1, lastRib + 2, lastRib + 3);

  mesh_ = std::make_unique<Mesh>(corners, std::move(triangles));
  object_ = Object::Create("SeaFloor");
  object_->SetLayer(Layers::Index("Obstacles"));
  object_->Add<MeshCollider>()->SetMesh(mesh_.get());
}

// Defined here because the header only declares Mesh, and unique_ptr needs the whole type to
// delete it.
SeaFloor::~SeaFloor() = default;

}  // namespace fathom
