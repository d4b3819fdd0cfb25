#pragma once

#include "platform/core/Signal.h"
#include "platform/widgets/Binding.h"
#include "platform/widgets/controls/Control.h"

namespace fathom {

/// A control that does something when it is clicked.
class Button : public Control {
 public:
  static void Describe(Schema<Button>& schema);

  void OnClick(const PointerEvent& event) override;

  Signal<> clicked;

 private:
  Binding onClick_;
};

}  // namespace fathom
