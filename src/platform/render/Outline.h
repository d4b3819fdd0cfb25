#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace fathom {

/// While enabled, draws a line round the solid models on and below its object, as round a fish that cannot be hurt.
class Outline : public Component {
 public:
  static void Describe(Schema<Outline>& schema);

  /// An enabled outline on the object or above it; null if there is none.
  static const Outline* Around(const Object& object);

  Color LineColor() const { return color_; }
  float Width() const { return width_; }

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Color color_;
  float width_ = 6;  // screen pixels
};

}  // namespace fathom
