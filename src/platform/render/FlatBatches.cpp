/*
 * Merges flat pieces into batches without changing what covers what. Add drops a piece that cannot
 * show, moves its texture coordinates into the atlas where possible, and appends it to the batch
 * that BatchFor picks. Flush draws the batches in the order they were started.
 */
#include "platform/render/FlatBatches.h"

#include <algorithm>
#include <limits>

#include "platform/input/Screen.h"
#include "platform/render/Viewpoint.h"
#include "platform/render/gl/Gpu.h"

namespace fathom {
namespace {

bool Overlap(const Area& a, const Area& b) {
  // Areas that merely share an edge do not overlap, so neighbours such as 0 to 10 and 10 to 20 can
  // still be reordered.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Area Cover(std::span<const FlatVertex> vertices, const Viewpoint& viewpoint) {
  constexpr float kFar = std::numeric_limits<float>::max();
  // The area starts inside out, so that the first point sets both corners. Without vertices it
  // stays so and overlaps nothing.
  Area cover{Vec2(kFar), Vec2(-kFar)};
  for (const FlatVertex& vertex : vertices) {
    const std::optional<Vec2> point = viewpoint.ToScreen(vertex.position);
    // One point without a place on the screen makes the piece count as covering all of it. That
    // may cost a batch, but never the order.
    if (!point) return Screen::Whole();
    cover = {glm::min(cover.min, *point), glm::max(cover.max, *point)};
  }
  return cover;
}

}  // namespace

void FlatBatches::Add(const DrawList& list, const DrawList::Piece& piece) {
  const Area cover = Cover(list.VerticesOf(piece), viewpoint_);
  if (!Overlap(cover, piece.paint.clip.value_or(Screen::Whole()))) return;

  // A material's shader may compute with its uvs, so only the sprite shader's pictures move into the atlas.
  Paint paint = piece.paint;
  const auto slot = (paint.material ? std::nullopt : gpu_.Atlas().Find(paint.texture)).value_or(SpriteAtlas::Slot{});
  // Without their own textures, pictures on the same atlas page have equal paints and can share a
  // batch.
  if (slot.page != 0) paint.texture = nullptr;

  FlatBatch& batch = BatchFor(paint, slot.page, cover);
  batch.covered.push_back(cover);
  const auto first = static_cast<uint32_t>(batch.vertices.size());
  // Indices move from the piece's vertices to the batch's: after 8 earlier vertices, 0, 1, 2
  // become 8, 9, 10.
  for (const uint32_t index : list.IndicesOf(piece)) batch.indices.push_back(first + index);
  for (FlatVertex vertex : list.VerticesOf(piece)) {
    vertex.uv = slot.offset + slot.scale * vertex.uv;
    batch.vertices.push_back(vertex);
  }
}

void FlatBatches::Flush() {
  for (const FlatBatch& batch : batches_) gpu_.DrawFlat(batch, occlusion_ == Occlusion::kByModels);
  batches_.clear();
}

FlatBatch& FlatBatches::BatchFor(const Paint& paint, unsigned atlasPage, const Area& cover) {
  // Joining a batch draws the piece before all later batches, so the search runs backwards and
  // stops at the first one that it overlaps. With paints A, B, A, the last piece joins the first
  // unless it overlaps B. The paint is compared before the overlap because order is kept within a
  // batch.
  for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
    if (batch->paint == paint && batch->atlasPage == atlasPage) return *batch;
    const auto hides = [&](const Area& other) { return Overlap(cover, other); };
    if (std::any_of(batch->covered.begin(), batch->covered.end(), hides)) break;
  }
  return batches_.emplace_back(FlatBatch{.paint = paint, .atlasPage = atlasPage});
}

}  // namespace fathom
