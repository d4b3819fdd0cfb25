#include "platform/widgets/Image.h"

#include <algorithm>
#include <limits>

#include "platform/content/Content.h"
#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Brush.h"

namespace fathom {

FATHOM_REGISTER(Image);

namespace {

/// The nine-slice borders of the sprites that have them, by path.
struct SpriteBorders {
  SpriteBorders() {
    for (const Node& entry : Content::Document("art/borders").Entries()) ReadValue(entry, table[entry.Key()]);
  }

  std::unordered_map<std::string, Insets> table;
};

// Every panel, button and frame leans on the table: a mistake in it stops the first scene, rather than their drawing.
[[maybe_unused]] const bool kBordersShared =
    Scene::AddCheck([](const SceneInfo&, const Object&) { Global<SpriteBorders>(); });

Insets BordersOf(const Texture& sprite) {
  const auto& table = Global<SpriteBorders>().table;
  const auto entry = table.find(sprite.Path());
  return entry == table.end() ? Insets() : entry->second;
}

Vec2 SizeOf(const Texture& sprite) { return Vec2(sprite.Width(), sprite.Height()); }

/// What lies counterclockwise of a ray, for half a turn.
HalfPlane LeftOf(Vec2 center, float degrees) {
  return {center, {-std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)}};
}

}  // namespace

void Image::Describe(Schema<Image>& schema) {
  schema.Base<Graphic>();
  schema.Field("sprite", &Image::sprite_);
  schema.Field("material", &Image::material_);
  schema.Field("keepAspect", &Image::keepAspect_);
  schema.Field("fills", &Image::fillWay_);
  // A radial fill is drawn half a turn at a time: it covers at most one whole turn.
  schema.Field("fill", &Image::fill_).Range(std::numeric_limits<float>::lowest(), 1);
  schema.Field("fillStart", &Image::fillStart_);
  schema.Field("fillSweep", &Image::fillSweep_).Range(std::numeric_limits<float>::lowest(), 360);
  schema.Field("fillCenter", &Image::fillCenter_);
}

void Image::SetFill(float fill) { fill_ = fill > 0 ? std::min(fill, 1.0f) : 0; }

void Image::Draw(Brush& brush) const {
  brush.Dip(sprite_.Get(), material_.Get());
  const Area area = DrawnArea();
  if (fillWay_ == FillWay::None) return DrawSlices(brush, area);
  if (fillWay_ == FillWay::Clockwise || fillWay_ == FillWay::Counterclockwise) return DrawRadialFill(brush, area);
  DrawStraightFill(brush, area);
}

Area Image::DrawnArea() const {
  const Area area = GetRect().LocalArea();
  if (!keepAspect_ || !sprite_) return area;
  const Vec2 room = area.Size() / SizeOf(*sprite_);
  const Vec2 half = SizeOf(*sprite_) * std::min(room.x, room.y) / 2.0f;
  return {area.Center() - half, area.Center() + half};
}

void Image::DrawStraightFill(Brush& brush, const Area& area) const {
  const int axis = fillWay_ == FillWay::Right || fillWay_ == FillWay::Left ? 0 : 1;
  const bool rises = fillWay_ == FillWay::Right || fillWay_ == FillWay::Up;
  HalfPlane filled{area.At(Vec2(rises ? fill_ : 1 - fill_))};
  filled.normal[axis] = rises ? -1 : 1;
  brush.Confine({filled});
  DrawSlices(brush, area);
}

void Image::DrawRadialFill(Brush& brush, const Area& area) const {
  constexpr float kWidestWedge = 180;  // two half-planes can't enclose more
  const Vec2 center = area.At(fillCenter_);
  const float sweep = fillSweep_ * fill_;
  const float start = fillWay_ == FillWay::Clockwise ? fillStart_ - sweep : fillStart_;
  for (float done = 0; done < sweep; done += kWidestWedge) {
    const float end = start + std::min(done + kWidestWedge, sweep);
    brush.Confine({LeftOf(center, start + done), LeftOf(center, end + kWidestWedge)});
    DrawSlices(brush, area);
  }
}

void Image::DrawSlices(Brush& brush, const Area& area) const {
  const Insets borders = sprite_ && !keepAspect_ ? BordersOf(*sprite_) : Insets();
  const Vec2 texels = sprite_ ? SizeOf(*sprite_) : Vec2(1);

  // Borders that don't fit shrink on both axes alike, so that a round end stays round.
  const Vec2 room = area.Size() / glm::max(borders.Total(), kTinyLength);
  const float scale = std::min({room.x, room.y, 1.0f});
  const Vec2 cuts[] = {area.min, area.min + borders.min * scale, area.max - borders.max * scale, area.max};
  const Vec2 uvs[] = {Vec2(0), borders.min / texels, 1.0f - borders.max / texels, Vec2(1)};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      brush.Quad({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                 {{uvs[x].x, 1 - uvs[y].y}, {uvs[x + 1].x, 1 - uvs[y + 1].y}}, GetColor());
    }
  }
}

}  // namespace fathom
