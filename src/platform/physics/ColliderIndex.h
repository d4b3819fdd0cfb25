#pragma once

#include <array>
#include <bit>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

namespace fathom {

/// Where the enabled colliders are, layer by layer. A layer catches up with its colliders only when it is searched,
/// so a school of fish that nobody aims at costs nothing here, and a ray for rocks never looks at a fish.
class ColliderIndex {
 public:
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void MarkStale(Collider& collider);

  /// Calls `visit(collider, hull)` for the colliders that may touch `where`, a Region or a Segment. It must not
  /// change the scene.
  template <class Where, class Visit>
  void ForEachNear(const Where& where, LayerMask mask, Visit visit) {
    for (uint32_t bits = mask.bits; bits != 0; bits &= bits - 1) {
      Layer& layer = layers_[std::countr_zero(bits)];
      if (!layer.stale.empty()) CatchUp(layer);
      layer.tree.ForEachNear(where, [&](Collider& collider) { visit(collider, collider.listing_.hull); });
    }
  }

 private:
  struct Layer {
    geometry::RegionTree<Collider> tree;
    std::vector<Collider*> stale;
  };

  static void CatchUp(Layer& layer);

  std::array<Layer, Layers::kCount> layers_;
};

}  // namespace fathom
