/*
 * Records in bDownFlag whether the button is pressed, after Button has handled the same press or
 * release.
 */
#include "movement/input/UIUserDefinedBaseButton.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(UIUserDefinedBaseButton);

void UIUserDefinedBaseButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  bDownFlag = true;
}

void UIUserDefinedBaseButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  bDownFlag = false;
}

}  // namespace fathom
