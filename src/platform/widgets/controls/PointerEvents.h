#pragma once

#include "platform/widgets/Binding.h"
#include "platform/widgets/PointerEvent.h"
#include "platform/widgets/Widget.h"

namespace fathom {

/// Lets content bind the presses and drags on its object to operations, which may take the `PointerEvent`.
/// It has no look of its own, and beside a control it is silent while that isn't interactable.
class PointerEvents : public Widget, public PressListener, public DragListener {
 public:
  static void Describe(Schema<PointerEvents>& schema);

  bool HearsPresses() const override;
  bool HearsDrags() const override;
  void OnPointerDown(const PointerEvent& event) override { Fire(onDown_, event); }
  void OnPointerUp(const PointerEvent& event) override { Fire(onUp_, event); }
  void OnClick(const PointerEvent& event) override { Fire(onClick_, event); }
  void OnBeginDrag(const PointerEvent& event) override { Fire(onBeginDrag_, event); }
  void OnDrag(const PointerEvent& event) override { Fire(onDrag_, event); }
  void OnEndDrag(const PointerEvent& event) override { Fire(onEndDrag_, event); }

 private:
  void OnAttached(Keep keep) override;
  bool IsLive() const;
  static void Fire(const Binding& binding, const PointerEvent& event);

  Binding onDown_;
  Binding onUp_;
  Binding onClick_;
  Binding onBeginDrag_;
  Binding onDrag_;
  Binding onEndDrag_;
};

}  // namespace fathom
