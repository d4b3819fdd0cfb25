/*
 * Files enabled colliders by layer and puts off the geometry. `Add` and `MarkStale` only append to
 * the layer's stale list, and `CatchUp` later computes the hulls and updates the tree. Each
 * listing records its own leaf and stale place, so `Remove` searches for neither.
 */
#include "platform/physics/ColliderIndex.h"

namespace fathom {
namespace {
constexpr double kSlack = 1.5;     // world units that a moving collider may drift before the tree is touched again
constexpr int kManyArrivals = 16;  // as when a level is loaded
}  // namespace

void ColliderIndex::Add(Collider& collider) {
  collider.listing_.layer = collider.GetObject().Layer();
  MarkStale(collider);
}

void ColliderIndex::Remove(Collider& collider) {
  Collider::Listing& listing = collider.listing_;
  Layer& layer = layers_[listing.layer];
  if (listing.leaf) layer.tree.Remove(listing.leaf);
  if (const int place = listing.placeAmongStale; place != Collider::Listing::kNone) {
    // The last entry fills the gap: of places 0, 1 and 2, removing 0 moves 2 there. If the
    // collider is itself the last, it overwrites itself and the reset below clears its place.
    layer.stale[place] = layer.stale.back();
    layer.stale[place]->listing_.placeAmongStale = place;
    layer.stale.pop_back();
  }
  listing = {};
}

// The collider must be listed and not yet stale, since a listing remembers only one place.
void ColliderIndex::MarkStale(Collider& collider) {
  auto& stale = layers_[collider.listing_.layer].stale;
  collider.listing_.placeAmongStale = static_cast<int>(stale.size());
  stale.push_back(&collider);
}

void ColliderIndex::CatchUp(Layer& layer) {
  int arrivals = 0;
  for (Collider* collider : layer.stale) {
    Collider::Listing& listing = collider->listing_;
    listing.placeAmongStale = Collider::Listing::kNone;
    listing.hull = collider->Hull();
    if (listing.leaf) {
      layer.tree.Move(listing.leaf, RegionOf(listing.hull), kSlack);
    } else {
      listing.leaf = layer.tree.Add(*collider, RegionOf(listing.hull));
      ++arrivals;
    }
  }
  layer.stale.clear();
  if (arrivals >= kManyArrivals) layer.tree.Rebalance();
}

}  // namespace fathom
