#pragma once

#include "platform/widgets/Graphic.h"

namespace fathom {

class Material;
class Texture;

/// The way in which an image grows as its fill rises.
FATHOM_ENUM(FillWay, None, Right, Left, Up, Down, Clockwise, Counterclockwise);

/// A sprite stretched over its rectangle, or a plain colour when it has none. A sprite with borders is drawn in nine
/// slices, so that its corners keep their shape.
class Image : public Graphic {
 public:
  static void Describe(Schema<Image>& schema);

  Ref<Texture> Sprite() const { return sprite_; }
  void SetSprite(Ref<Texture> sprite) { sprite_ = sprite; }

  /// None is the plain sprite material. A material is shared with everything else that names it.
  Ref<Material> GetMaterial() const { return material_; }
  void SetMaterial(Ref<Material> material) { material_ = material; }

  /// How much of the image is shown, 0 to 1, if it has a way to fill.
  float Fill() const { return fill_; }
  void SetFill(float fill);
  FillWay GetFillWay() const { return fillWay_; }

  void Draw(Brush& brush) const override;

 private:
  Area DrawnArea() const;
  void DrawStraightFill(Brush& brush, const Area& area) const;
  void DrawRadialFill(Brush& brush, const Area& area) const;
  void DrawSlices(Brush& brush, const Area& area) const;

  Ref<Texture> sprite_;
  Ref<Material> material_;
  bool keepAspect_ = false;
  FillWay fillWay_ = FillWay::None;
  float fill_ = 1;
  float fillStart_ = 90;   // degrees counterclockwise from the right
  float fillSweep_ = 360;  // degrees covered when full
  Vec2 fillCenter_{0.5f};  // a fraction of the picture
};

}  // namespace fathom
