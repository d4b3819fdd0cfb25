#include "platform/physics/geometry/RegionTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

namespace fathom::geometry {
namespace {

static_assert(sizeof(btScalar) == sizeof(double), "Bullet must be the double-precision build");

constexpr int kSmallBranch = 8;       // leaves; Bullet pairs up a branch this small by exhaustive search
constexpr double kLongestRay = 1e12;  // keeps an endless ray's arithmetic finite
constexpr double kRayWidth = 100 * kOnSurface;

btDbvtVolume ToVolume(const Region& region) {
  return btDbvtVolume::FromMM({region.min.x, region.min.y, region.min.z}, {region.max.x, region.max.y, region.max.z});
}

Region ToRegion(const btDbvtVolume& volume) {
  const btVector3 &min = volume.Mins(), &max = volume.Maxs();
  return {{min.x(), min.y(), min.z()}, {max.x(), max.y(), max.z()}};
}

/// Bullet's own walks allocate a stack and make a virtual call per leaf, which shows at a thousand queries a frame.
template <class Touches, class Visitor>
void Walk(const btDbvtNode* node, const Touches& touches, const Visitor& visitor) {
  for (; touches(ToRegion(node->volume)); node = node->childs[1]) {
    if (node->isleaf()) return visitor.visit(visitor.context, node->data);
    Walk(node->childs[0], touches, visitor);
  }
}

}  // namespace

RegionTreeBase::RegionTreeBase() : tree_(std::make_unique<btDbvt>()) {}
RegionTreeBase::~RegionTreeBase() = default;

RegionTreeBase::Leaf RegionTreeBase::Insert(void* item, const Region& region) {
  return tree_->insert(ToVolume(region), item);
}

void RegionTreeBase::Move(Leaf leaf, const Region& region, double slack) {
  if (ToRegion(leaf->volume).Contains(region)) return;
  btDbvtVolume volume = ToVolume(region.Grown(slack));
  tree_->update(leaf, volume);
}

void RegionTreeBase::Remove(Leaf leaf) { tree_->remove(leaf); }

void RegionTreeBase::Rebalance() { tree_->optimizeTopDown(kSmallBranch); }

void RegionTreeBase::Search(const Region& region, Visitor visitor) const {
  if (tree_->empty()) return;
  Walk(
      tree_->m_root, [&](const Region& node) { return node.Overlaps(region); }, visitor);
}

void RegionTreeBase::Search(const Segment& segment, Visitor visitor) const {
  if (tree_->empty()) return;
  const Vector& origin = segment.origin;
  const Vector end = origin + segment.direction * std::min(segment.length, kLongestRay);
  const Region span = Region{glm::min(origin, end), glm::max(origin, end)}.Grown(kRayWidth);
  const Vector steepness = glm::abs(segment.direction);

  // Within the segment's own region, a node is missed only if it lies wholly to one side of the line.
  const auto touches = [&](const Region& node) {
    if (!node.Overlaps(span)) return false;
    const Vector reach = (node.max - node.min) * 0.5 + kRayWidth;
    const Vector aside = glm::abs(glm::cross(segment.direction, (node.min + node.max) * 0.5 - origin));
    return aside.z <= reach.x * steepness.y + reach.y * steepness.x &&
           aside.x <= reach.y * steepness.z + reach.z * steepness.y &&
           aside.y <= reach.z * steepness.x + reach.x * steepness.z;
  };
  Walk(tree_->m_root, touches, visitor);
}

}  // namespace fathom::geometry
