/*
 * Answers a click, while the control responds, by firing the operation bound in content and then
 * the signal for code.
 */
#include "platform/widgets/controls/Button.h"

#include "platform/content/Schema.h"

namespace fathom {

FATHOM_REGISTER(Button);

void Button::Describe(Schema<Button>& schema) {
  schema.Base<Control>();
  schema.Field("onClick", &Button::onClick_);
}

void Button::OnClick(const PointerEvent&) {
  if (!Responds()) return;
  onClick_.Fire();
  clicked.Emit();
}

}  // namespace fathom
