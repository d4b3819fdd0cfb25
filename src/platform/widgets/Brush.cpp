/*
 * Turns rectangles in an object's local units into clipped triangles and gathers them into
 * batches. `Start` sets the axes for an object, `Dip` the texture and material, `Quad` adds
 * geometry and `Finish` passes the batch on. `Start` doesn't end a batch, so objects with the same
 * paint can share one, and a `Finish` has to follow the last quad. The surroundings are held by
 * pointer and must outlive the quads drawn with them.
 */
#include "platform/widgets/Brush.h"

#include <algorithm>

#include "platform/scene/Object.h"

namespace fathom {
namespace {

constexpr float kRuler = 256;  // axes are measured over this length, where rounding matters less than over one unit
constexpr float kGridTolerance = 0.002f;

}  // namespace

void Brush::Start(const Object& object, const Surroundings& surroundings) {
  const auto drawn = [&](float x, float y) { return surroundings.Drawn(object.ToWorld({x, y, 0})); };
  const Vec3 alongX = drawn(kRuler, 0);
  const Vec3 alongY = drawn(0, kRuler);
  surroundings_ = &surroundings;
  origin_ = drawn(0, 0);
  right_ = (alongX - origin_) / kRuler;
  up_ = (alongY - origin_) / kRuler;
  screenOrigin_ = surroundings.ToScreen(origin_);
  screenRight_ = (surroundings.ToScreen(alongX) - screenOrigin_) / kRuler;
  screenUp_ = (surroundings.ToScreen(alongY) - screenOrigin_) / kRuler;
  // The sides are in the local units of one object, so they can't carry over to the next.
  sides_.clear();
}

void Brush::Finish() {
  if (!indices_.empty()) list_.AddTriangles(paint_, vertices_, indices_);
  vertices_.clear();
  indices_.clear();
}

void Brush::Dip(const Texture* texture, const Material* material) {
  if (texture == paint_.texture && material == paint_.material) return;
  // Comes before the paint changes, or the gathered triangles would be drawn with the new one.
  Finish();
  paint_.texture = texture;
  paint_.material = material;
}

template <typename Depth>
void Brush::Cut(Depth depth) {
  kept_.clear();
  for (size_t i = 0; i < polygon_.size(); ++i) {
    const Corner& from = polygon_[i];
    const Corner& to = polygon_[(i + 1) % polygon_.size()];
    const float fromDepth = depth(from.local);
    const float toDepth = depth(to.local);
    if (fromDepth > 0) kept_.push_back(from);
    if ((fromDepth > 0) == (toDepth > 0)) continue;
    // Depths of 3 and -1 give 0.75, so the new corner lies three quarters of the way along. The
    // divisor can't be 0, as just one of the two depths is positive.
    const float t = fromDepth / (fromDepth - toDepth);
    kept_.push_back({glm::mix(from.local, to.local, t), glm::mix(from.uv, to.uv, t)});
  }
  polygon_.swap(kept_);
}

void Brush::Quad(const Area& area, const Area& uv, const Color& color) {
  const Color tinted = color * surroundings_->tint;
  if (tinted.a <= 0 || area.max.x <= area.min.x || area.max.y <= area.min.y) return;

  polygon_ = {{area.min, uv.min},
              {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}},
              {area.max, uv.max},
              {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}}};
  for (const HalfPlane& side : sides_) Cut([&](Vec2 local) { return side.Depth(local); });
  // These are measured in screen space, unlike the brush's own sides, hence the conversion.
  for (const HalfPlane& side : surroundings_->clip) Cut([&](Vec2 local) { return side.Depth(ToScreen(local)); });

  const auto first = static_cast<uint32_t>(vertices_.size());
  for (const Corner& corner : polygon_) vertices_.push_back({ToWorld(corner.local), corner.uv, tinted});
  // A fan around the first corner, which works because a rectangle cut by straight lines stays
  // convex. Five corners give three triangles; fewer than three give none.
  for (uint32_t i = 2; i < polygon_.size(); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

float Brush::Magnification() const {
  return IsOnGrid() ? pixelScale_ : pixelScale_ * std::max(glm::length(screenRight_), glm::length(screenUp_));
}

bool Brush::IsOnGrid() const {
  return glm::distance(screenRight_, Vec2(1, 0)) + glm::distance(screenUp_, Vec2(0, 1)) < kGridTolerance;
}

// Adds local units straight to the screen origin, so it holds only while `IsOnGrid` does. With an
// origin of 10.3, a local 5 and a pixel scale of 2, 15.3 becomes 15.5 and the result is 5.2.
Vec2 Brush::Snap(Vec2 local) const {
  return glm::round((screenOrigin_ + local) * pixelScale_) / pixelScale_ - screenOrigin_;
}

}  // namespace fathom
