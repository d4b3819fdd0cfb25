#pragma once

#include "platform/core/Signal.h"
#include "platform/widgets/Binding.h"
#include "platform/widgets/PointerEvent.h"
#include "platform/widgets/Widget.h"

namespace fathom {

class Image;

/// A bar that shows a value from 0 to 1, and that the player may drag if it is interactable. The image named "Fill"
/// below it fills to the value, or is stretched to it if it has no way to fill. A "Handle" below it rides on the end.
class Slider : public Widget, public PressListener, public DragListener {
 public:
  static void Describe(Schema<Slider>& schema);

  float Value() const { return value_; }
  /// It is clamped. A change is announced, whoever makes it.
  void SetValue(float value);

  Ref<Image> FillImage() const;

  bool HearsPresses() const override { return interactable_; }
  bool HearsDrags() const override { return interactable_; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  Signal<float> changed;

 private:
  void OnAttached(Keep keep) override;
  void ShowValue();

  float value_ = 0;
  bool interactable_ = false;
  Binding onChange_;
};

}  // namespace fathom
