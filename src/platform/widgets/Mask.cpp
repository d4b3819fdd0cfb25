/*
 * Turns a rectangle, perhaps with round corners, into half-planes on the screen that confine
 * everything below it. Nested masks add their sides to the same list, so only what lies within all
 * of them remains. A bounding box is narrowed alongside.
 */
#include "platform/widgets/Mask.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/widgets/Surroundings.h"

namespace fathom {

FATHOM_REGISTER(Mask);

namespace {

constexpr int kStepsPerCorner = 10;

/// Counterclockwise.
std::vector<Vec2> OutlineOf(const Area& area, float radius) {
  // The corners of this smaller area are the centers of the arcs: 100 by 40 with a radius of 10
  // spans 10 to 90 and 10 to 30.
  const Area centers{area.min + radius, area.max - radius};
  std::vector<Vec2> points;
  float angle = 0;
  for (const Vec2& corner : {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)}) {
    // Both ends of an arc are included, so a round corner gives 11 points and a sharp one just 1.
    for (int step = 0; step <= (radius > 0 ? kStepsPerCorner : 0); ++step) {
      const float turned = angle + kPi / 2 * static_cast<float>(step) / kStepsPerCorner;
      points.push_back(centers.At(corner) + radius * Vec2(std::cos(turned), std::sin(turned)));
    }
    angle += kPi / 2;
  }
  return points;
}

}  // namespace

void Mask::Describe(Schema<Mask>& schema) { schema.Field("radius", &Mask::radius_); }

void Mask::Affect(Surroundings& surroundings) const {
  constexpr float kShortestSide = 0.05f;  // screen pixels; the direction of a shorter one is mostly rounding
  const auto onScreen = [&](Vec2 local) {
    return surroundings.ToScreen(surroundings.Drawn(GetObject().ToWorld({local, 0})));
  };
  const Area area = GetRect().LocalArea();
  // A radius of 50 on a 100 by 40 rectangle is cut to 20, or the arcs would overlap.
  std::vector<Vec2> outline = OutlineOf(area, std::min({radius_, area.Size().x / 2, area.Size().y / 2}));
  std::ranges::transform(outline, outline.begin(), onScreen);

  const Vec2 center = onScreen(area.Center());
  Area box{center, center};
  int sides = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    box = {glm::min(box.min, outline[i]), glm::max(box.max, outline[i])};
    const Vec2 along = outline[(i + 1) % outline.size()] - outline[i];
    if (Length(along) < kShortestSide) continue;
    HalfPlane side{outline[i], Normalized(Vec2(-along.y, along.x))};
    side.normal *= glm::sign(side.Depth(center));  // a mirrored mask winds the other way, and a flat one has no inside
    surroundings.clip.push_back(side);
    ++sides;
  }
  // Even a mask too small to have a usable side must leave an entry, or it would not clip at all.
  if (sides == 0) surroundings.clip.emplace_back();

  // Clamping keeps the box in order when masks don't meet: 20 to 30 within 0 to 10 becomes 10 to
  // 10, which is empty.
  const Area outer = surroundings.clipBox.value_or(box);
  surroundings.clipBox = Area{glm::clamp(box.min, outer.min, outer.max), glm::clamp(box.max, outer.min, outer.max)};
}

}  // namespace fathom
