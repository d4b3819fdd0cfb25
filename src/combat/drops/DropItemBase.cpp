#include "combat/drops/DropItemBase.h"

#include "combat/drops/DropItemEffectMove.h"
#include "foundation/ContentNames.h"
#include "foundation/effects/EffectsManager.h"
#include "platform/content/Schema.h"

namespace fathom {

void DropItemEffect::Describe(Schema<DropItemEffect>& schema) {
  schema.Field("dropItemName", &DropItemEffect::dropItemName);
  schema.Field("dropItemId", &DropItemEffect::dropItemId).Defines(kDropId);
  schema.Field("dropItemType", &DropItemEffect::dropItemType);
  schema.Field("dropItemIconName", &DropItemEffect::dropItemIconName).Names(kSprite);
  schema.Field("dropItemEffectName", &DropItemEffect::dropItemEffectName).Names(kEffect);
  schema.Field("dropItemSoundName", &DropItemEffect::dropItemSoundName).Names(kSound);
}

void DropItemEffect::ShowPieces(Vec3 position, int count) const {
  for (int i = 0; i < count; ++i) {
    const Ref<Object> piece = EffectsManager::CreateEffectFor_DropPropsItemEffect(dropItemEffectName, position);
    if (!piece || dropItemType != DROPITEM_PROP_TYPE::D_TYPE_ITEMS) continue;
    if (const auto mover = piece->Find<DropItemEffectMove>()) mover->InitDropItemEffect(dropItemIconName);
  }
}

}  // namespace fathom
