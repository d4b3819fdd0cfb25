#pragma once

#include "platform/widgets/PointerEvent.h"
#include "platform/widgets/Widget.h"

namespace fathom {

/// A widget that the player presses. With all below it, it is drawn sunken while held and dimmed while it isn't
/// interactable, when it still keeps presses from what lies underneath.
class Control : public Influence, public PressListener {
 public:
  static void Describe(Schema<Control>& schema);

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }

  void OnPointerDown(const PointerEvent&) override { ++fingers_; }
  void OnPointerUp(const PointerEvent&) override { --fingers_; }
  void Affect(Surroundings& surroundings) const override;

 protected:
  void OnAttached(Keep keep) override;
  bool Responds() const { return interactable_ && IsActiveAndEnabled(); }

 private:
  bool interactable_ = true;
  bool feedback_ = true;  // whether it changes its look
  int fingers_ = 0;
};

}  // namespace fathom
