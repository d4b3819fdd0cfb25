#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/DrawList.h"

namespace fathom {

class Gpu;
class Viewpoint;

/// Flat triangles that one draw call can fill.
struct FlatBatch {
  Paint paint;
  unsigned atlasPage = 0;  // stands in for the paint's texture
  std::vector<FlatVertex> vertices{};
  std::vector<uint32_t> indices{};
  std::vector<Area> covered{};
};

/// Merges a list's flat pieces into as few batches as give the same picture: a piece joins an earlier batch of its
/// paint unless something drawn in between overlaps it. Pieces that are out of view or clipped away are dropped.
class FlatBatches {
 public:
  enum class Occlusion { kNone, kByModels };

  FlatBatches(Gpu& gpu, const Viewpoint& viewpoint, Occlusion occlusion)
      : gpu_(gpu), viewpoint_(viewpoint), occlusion_(occlusion) {}

  void Add(const DrawList& list, const DrawList::Piece& piece);
  /// Draws what was added, and forgets it.
  void Flush();

 private:
  FlatBatch& BatchFor(const Paint& paint, unsigned atlasPage, const Area& cover);

  Gpu& gpu_;
  const Viewpoint& viewpoint_;
  Occlusion occlusion_;
  std::vector<FlatBatch> batches_;
};

}  // namespace fathom
