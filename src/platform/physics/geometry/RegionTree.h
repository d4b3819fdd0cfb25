#pragma once

#include <memory>

#include "platform/physics/geometry/Shapes.h"

struct btDbvt;
struct btDbvtNode;

namespace fathom::geometry {

/// The broad phase: Bullet's bounding-volume tree, which tells quickly which of many items lie near a place or a ray.
/// The items are the caller's; the tree only points at them.
class RegionTreeBase {
 public:
  using Leaf = btDbvtNode*;

  RegionTreeBase();
  ~RegionTreeBase();

  /// Costs nothing while the item stays within the leaf's region; otherwise the leaf gets `slack` to move in.
  void Move(Leaf leaf, const Region& region, double slack);
  void Remove(Leaf leaf);
  /// Worth calling once many items have been added that will not move.
  void Rebalance();

 protected:
  struct Visitor {
    void* context;
    void (*visit)(void* context, void* item);
  };

  Leaf Insert(void* item, const Region& region);
  void Search(const Region& region, Visitor visitor) const;
  void Search(const Segment& segment, Visitor visitor) const;

 private:
  std::unique_ptr<btDbvt> tree_;
};

template <class Item>
class RegionTree : public RegionTreeBase {
 public:
  Leaf Add(Item& item, const Region& region) { return Insert(&item, region); }

  /// Calls `visit(item)` for every item that may touch `where`, a Region or a Segment. It must not change the tree.
  template <class Where, class Visit>
  void ForEachNear(const Where& where, Visit visit) const {
    Search(where,
           {&visit, [](void* context, void* item) { (*static_cast<Visit*>(context))(*static_cast<Item*>(item)); }});
  }
};

}  // namespace fathom::geometry
