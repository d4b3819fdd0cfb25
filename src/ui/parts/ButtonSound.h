#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/PointerEvent.h"

namespace fathom {

/// Gives the button or toggle beside it the interface's click, whatever else that is bound to.
/// It comes first among the components, so that it is heard even when the click closes the window.
class ButtonSound : public Component, public PressListener {
 public:
  static void Describe(Schema<ButtonSound>& schema);

  void OnClick(const PointerEvent& event) override;

 private:
  bool special_ = false;  // the brighter click, for paying and claiming
};

}  // namespace fathom
