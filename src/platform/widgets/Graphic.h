#pragma once

#include "platform/widgets/Widget.h"

namespace fathom {

class Brush;

/// A widget that is drawn, and that may catch the pointer and keep it from whatever lies below.
class Graphic : public Widget {
 public:
  static void Describe(Schema<Graphic>& schema);

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  /// Catching goes by the rectangle, however transparent the picture is.
  bool CatchesPointer() const { return catches_; }
  void SetCatchesPointer(bool catches) { catches_ = catches; }

  /// Draws in the rectangle's own space.
  virtual void Draw(Brush& brush) const = 0;

 private:
  Color color_{1, 1, 1, 1};
  bool catches_ = true;
};

/// An invisible graphic that only catches the pointer.
class HitArea : public Graphic {
 public:
  /// Sees to it that the object's whole rectangle catches, unless it has an image to decide that.
  static void Ensure(Object& object);

  void Draw(Brush&) const override {}
};

}  // namespace fathom
