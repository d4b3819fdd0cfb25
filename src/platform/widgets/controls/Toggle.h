#pragma once

#include "platform/core/Signal.h"
#include "platform/widgets/Binding.h"
#include "platform/widgets/controls/Control.h"

namespace fathom {

/// A control that a click turns on or off. Its child "On" shows while it is on, and its child "Off" while it is off.
class Toggle : public Control {
 public:
  static void Describe(Schema<Toggle>& schema);

  bool IsOn() const { return on_; }
  /// A change is announced, whoever makes it.
  void SetOn(bool on);

  void OnClick(const PointerEvent& event) override;

  Signal<bool> changed;

 private:
  void OnAttached(Keep keep) override;
  void ShowState();

  bool on_ = false;
  Binding onChange_;
};

/// Of the toggles below it, hidden ones too, only one is on at a time, and a click can't turn that one off.
class ToggleGroup : public Component {};

}  // namespace fathom
