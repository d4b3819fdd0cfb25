/*
 * Puts an item's icon on a flying piece: the material is fetched once on creation, and
 * InitDropItemEffect then swaps its main texture.
 */
#include "combat/drops/DropItemEffectMove.h"

#include "platform/content/Schema.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {

FATHOM_REGISTER(DropItemEffectMove);

void DropItemEffectMove::OnCreated() {
  const Ref<Object> picture = GetObject().Child(0);
  if (const auto renderer = picture ? picture->Find<Renderer>() : nullptr) EffectMaterial = renderer->OwnMaterial();
}

void DropItemEffectMove::InitDropItemEffect(std::string_view iconName) {
  // Empty when there is no first child or it has no renderer; the piece then flies without an
  // icon.
  if (!EffectMaterial) return;
  const Ref<Texture> icon = UIFunctionManager::kInstance()->GetTexture(iconName);
  if (icon) EffectMaterial->SetTexture("_MainTex", icon);
}

}  // namespace fathom
