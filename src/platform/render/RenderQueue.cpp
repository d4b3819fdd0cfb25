/*
 * Gathers models, outlines and quads as items, then sorts them and draws them in merged calls.
 * Quads keep their vertices in quads_ and their item holds only a piece number, so sorting moves
 * no vertices. DrawThrough marks, sorts, draws and erases in that order, and what it leaves waits
 * for a later call. Items hold bare pointers to meshes, materials and outlines, which must live
 * until they are drawn.
 */
#include "platform/render/RenderQueue.h"

#include <algorithm>
#include <limits>
#include <tuple>
#include <utility>

#include "platform/render/FlatBatches.h"
#include "platform/render/Material.h"
#include "platform/render/Viewpoint.h"
#include "platform/render/gl/Gpu.h"

namespace fathom {

using Queue = DrawState::Queue;

// A scale of (-1, 1, 1) has determinant -1 and turns the triangles' winding round; (-1, -1, 1) has
// 1 and does not.
bool ModelPart::IsMirrored() const { return glm::determinant(glm::mat3(toWorld)) < 0; }

bool ModelPart::BatchesWith(const ModelPart& other) const {
  // The mesh is compared first: an item of quads has none, and so is turned down before its null
  // material is followed.
  return mesh == other.mesh && part == other.part && !outline && !other.outline && inFront == other.inFront &&
         material->BatchesWith(*other.material) && IsMirrored() == other.IsMirrored();
}

void RenderQueue::AddModel(const ModelPart& model, int order, const Vec3& center) {
  items_.push_back({.queue = model.material->State().queue,
                    .order = order,
                    .center = center,
                    .depth = viewpoint_.DepthOf(center),
                    .inFront = model.inFront,
                    .model = model});
}

/// It goes after all that is solid, and under all that is not.
void RenderQueue::AddOutline(ModelPart model, const Outline& outline) {
  model.outline = &outline;
  items_.push_back({.queue = Queue::kTransparent,
                    .order = std::numeric_limits<int>::min(),
                    .inFront = model.inFront,
                    .model = model});
}

void RenderQueue::AddQuads(const Paint& paint, std::span<const FlatVertex> vertices, int order, const Vec3& center,
                           bool inFront) {
  if (vertices.empty()) return;
  // `piece` is read before quads_ grows, so it is the number that the next piece gets.
  items_.push_back({.queue = paint.material ? paint.material->State().queue : Queue::kTransparent,
                    .order = order,
                    .center = center,
                    .depth = viewpoint_.DepthOf(center),
                    .inFront = inFront,
                    .piece = quads_.Pieces().size()});
  quads_.AddQuads(paint, vertices);
}

void RenderQueue::DrawThrough(Queue last, const std::optional<Area>& clip) {
  // This must precede the sort, which ranks by inFront. It marks quads of later queues too, and
  // they stay marked after the models they lie on are drawn and erased.
  BringQuadsOnModelsInFront();
  std::stable_sort(items_.begin(), items_.end(), GoesBefore);
  // inFront outranks the queue, so a solid model in front that sorts behind a transparent item of
  // the world is left for a later call.
  const auto end = std::find_if(items_.begin(), items_.end(), [last](const Item& item) { return item.queue > last; });
  bool frontBegun = false;
  // Both calls below take at least the first item off `due`, which ends the loop.
  for (std::span<Item> due(items_.begin(), end); !due.empty();) {
    if (due.front().inFront && !std::exchange(frontBegun, true)) gpu_.ClearDepth();
    gpu_.SetClip(clip);  // after the clearing, which clears the whole screen
    if (due.front().model.mesh) {
      DrawModels(due);
    } else {
      DrawQuads(due, clip);
    }
  }
  items_.erase(items_.begin(), end);
}

bool RenderQueue::GoesBefore(const Item& a, const Item& b) {
  const auto rank = [](const Item& item) {
    // Solid items at depths 3 and 8 go 3, 8; others compare -8 with -3 and go 8, 3.
    return std::tuple(item.queue == Queue::kOverlay, item.inFront, item.queue, item.order,
                      item.queue == Queue::kOpaque ? item.depth : -item.depth);
  };
  return rank(a) < rank(b);
}

/// An effect that sits on the player's fish, though it wasn't handed in with it, must not vanish under its body.
void RenderQueue::BringQuadsOnModelsInFront() {
  std::vector<std::pair<Vec3, float>> spheres;  // middle and radius
  for (const Item& item : items_) {
    // Outlines are passed over, as AddOutline gives them no center.
    if (item.inFront && item.model.mesh && !item.model.outline) spheres.emplace_back(item.center, item.model.radius);
  }
  if (spheres.empty()) return;
  for (Item& item : items_) {
    if (item.inFront || item.model.mesh || item.queue == Queue::kOverlay) continue;
    item.inFront = std::ranges::any_of(
        spheres, [&](const auto& sphere) { return Length(item.center - sphere.first) <= sphere.second; });
  }
}

/// Takes the first item off the list, with every item that can share its draw call.
void RenderQueue::DrawModels(std::span<Item>& items) {
  const Item first = items.front();
  const auto joins = [&](const Item& item) {
    return item.queue == first.queue && item.order == first.order && first.model.BatchesWith(item.model);
  };
  // Solid models may be gathered from the whole list, since the depth test settles what covers
  // what. Others join only in an unbroken run, to keep far before near: A A B A takes two calls
  // when solid, three otherwise.
  const auto end = first.queue == Queue::kOpaque ? std::stable_partition(items.begin() + 1, items.end(), joins)
                                                 : std::find_if_not(items.begin() + 1, items.end(), joins);
  std::vector<ModelPart> copies;
  for (const Item& item : std::span(items.begin(), end)) copies.push_back(item.model);
  items = {end, items.end()};

  if (first.model.outline) {
    gpu_.DrawOutline(first.model);
  } else {
    gpu_.DrawModels(copies);
  }
}

/// Takes the quads before the next model, or before the first in front, off the list.
void RenderQueue::DrawQuads(std::span<Item>& items, const std::optional<Area>& clip) {
  FlatBatches batches(gpu_, viewpoint_, FlatBatches::Occlusion::kByModels);
  const bool inFront = items.front().inFront;
  // A change of inFront ends the run, so that DrawThrough can clear the depth in between.
  for (; !items.empty() && !items.front().model.mesh && items.front().inFront == inFront; items = items.subspan(1)) {
    DrawList::Piece piece = quads_.Pieces()[items.front().piece];
    piece.paint.clip = clip;
    batches.Add(quads_, piece);
  }
  batches.Flush();
}

}  // namespace fathom
