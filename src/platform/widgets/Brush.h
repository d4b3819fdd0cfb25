#pragma once

#include <initializer_list>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/widgets/Surroundings.h"

namespace fathom {

class Object;

/// What a graphic draws with. It takes quads in the graphic's own space, and hands them to the draw list tinted, placed
/// in the world and cut to shape. Masks are cut out of the geometry, so they may turn and never break a batch.
class Brush {
 public:
  Brush(DrawList& list, float pixelScale) : list_(list), pixelScale_(pixelScale) {}

  /// The surroundings must last until Finish.
  void Start(const Object& object, const Surroundings& surroundings);
  void Finish();

  void Dip(const Texture* texture, const Material* material);

  /// Until the next call, draws only what lies within all of these, which are in the graphic's own space.
  void Confine(std::initializer_list<HalfPlane> sides) { sides_ = sides; }

  /// `uv` holds the texture coordinates of the area's two corners.
  void Quad(const Area& area, const Area& uv, const Color& color);

  /// Real pixels to one unit of the graphic's space.
  float Magnification() const;

  /// Whether the graphic is neither turned nor scaled on the screen, so that it can be drawn pixel for pixel.
  bool IsOnGrid() const;

  /// The nearest corner of a real pixel, for a graphic that is on the grid.
  Vec2 Snap(Vec2 local) const;

 private:
  struct Corner {
    Vec2 local;
    Vec2 uv;
  };

  Vec3 ToWorld(Vec2 local) const { return origin_ + right_ * local.x + up_ * local.y; }
  Vec2 ToScreen(Vec2 local) const { return screenOrigin_ + screenRight_ * local.x + screenUp_ * local.y; }

  template <typename Depth>
  void Cut(Depth depth);

  DrawList& list_;
  float pixelScale_;
  const Surroundings* surroundings_ = nullptr;
  Vec3 origin_{0}, right_{0}, up_{0};
  Vec2 screenOrigin_{0}, screenRight_{0}, screenUp_{0};
  std::vector<HalfPlane> sides_;

  Paint paint_;
  std::vector<FlatVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<Corner> polygon_;
  std::vector<Corner> kept_;
};

}  // namespace fathom
