/*
 * Answers a click with one of two interface sounds, chosen by a flag set in the content.
 */
#include "ui/parts/ButtonSound.h"

#include "platform/content/Schema.h"
#include "platform/widgets/controls/Control.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {

FATHOM_REGISTER(ButtonSound);

void ButtonSound::Describe(Schema<ButtonSound>& schema) { schema.Field("special", &ButtonSound::special_); }

void ButtonSound::OnClick(const PointerEvent&) {
  const Ref<UIFunctionManager> services = UIFunctionManager::kInstance();
  const Ref<Control> control = GetObject().Find<Control>();
  // A control that cannot be used stays silent, while an object without any control still sounds.
  if (!services || (control && !control->IsInteractable())) return;
  special_ ? services->PlayButtonClickSpecialSoundEffect() : services->PlayButtonClickDefaultSoundEffect();
}

}  // namespace fathom
