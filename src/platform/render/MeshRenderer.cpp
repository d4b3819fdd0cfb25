/*
 * Hands a mesh to the render queue as pairs of a part and a material, placed at its object's pose.
 * Submit is SubmitCopy with an identity placement and a seed made from the object's id. SubmitCopy
 * gives up early on a mesh that is empty or out of view, then adds each pair, with an outline
 * where one applies.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/render/InFront.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Outline.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Viewpoint.h"

namespace fathom {
namespace {

constexpr float kSwayRoom = 1.2f;  // shaders bend tails and weeds beyond the mesh's bounds

/// Spreads consecutive ids evenly over [0, 1).
float SeedOf(int id) {
  // Ids 1, 2 and 3 give about 0.618, 0.236 and 0.854. Working in double keeps the fraction precise
  // for large ids.
  constexpr double kGoldenRatio = 0.6180339887498949;
  return static_cast<float>(std::fmod(id * kGoldenRatio, 1.0));
}

}  // namespace

FATHOM_REGISTER(MeshRenderer);

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
  schema.Base<Renderer>();
  schema.Field("mesh", &MeshRenderer::mesh_);
  schema.Field("alwaysVisible", &MeshRenderer::alwaysVisible_);
  // Every part of a mesh is drawn with a material, the last of the list covering the parts beyond it.
  if (schema.Self().mesh_) schema.Need("materials", schema.Self().MaterialCount() == 0);
}

void MeshRenderer::Submit(RenderQueue& queue, float /*alpha*/) const {
  SubmitCopy(queue, glm::mat4(1), SeedOf(GetObject().Id()));
}

void MeshRenderer::SubmitCopy(RenderQueue& queue, const glm::mat4& placement, float seed) const {
  // The loop below counts on at least one part, since it clamps to parts - 1.
  if (!mesh_ || mesh_->Parts().empty()) return;
  ModelPart model{.mesh = mesh_.Get(), .toWorld = placement * ToWorld(), .seed = seed};
  model.inFront = InFront::Covers(GetObject());
  const Bounds& bounds = mesh_->LocalBounds();
  const Vec3 center = model.toWorld * Vec4(bounds.Center(), 1);
  // The mat3 leaves out the translation, as a size has no place. An unscaled size of (2, 4, 4)
  // gives 6 / 2 = 3.
  model.radius = Length(glm::mat3(model.toWorld) * bounds.Size()) / 2;
  if (!alwaysVisible_ && !queue.From().MaySee(center, model.radius * kSwayRoom)) return;

  const Outline* outline = Outline::Around(GetObject());
  const int parts = static_cast<int>(mesh_->Parts().size());
  // Two parts with four materials draw parts 0, 1, 1, 1 with materials 0, 1, 2, 3. Three parts
  // with one material all use material 0.
  for (int place = 0; place < std::max(parts, MaterialCount()); ++place) {
    model.part = std::min(place, parts - 1);
    model.material = DrawnMaterial(std::min(place, MaterialCount() - 1));
    if (!model.material) continue;
    queue.AddModel(model, Order(), center);
    // Tested for each material, so a layer that does not write depth adds no outline of its own.
    if (outline && model.material->State().depth == DrawState::Depth::kWrite) queue.AddOutline(model, *outline);
  }
}

}  // namespace fathom
