/*
 * Describes a row of the drop table to the content schema and shows a drop as flying pieces. What
 * a row's id and icon refer to depends on its type.
 */
#include "combat/drops/DropItemBase.h"

#include "combat/drops/DropItemEffectMove.h"
#include "foundation/ContentNames.h"
#include "foundation/effects/EffectsManager.h"
#include "platform/content/Schema.h"

namespace fathom {

void DropItemEffect::Describe(Schema<DropItemEffect>& schema) {
  schema.Field("dropItemName", &DropItemEffect::dropItemName);
  const auto id = schema.Field("dropItemId", &DropItemEffect::dropItemId).Defines(kDropId);
  schema.Field("dropItemType", &DropItemEffect::dropItemType);
  const auto icon = schema.Field("dropItemIconName", &DropItemEffect::dropItemIconName).Names(kSprite);
  // An item is banked in the bag under its id, and its pieces fly wearing its icon.
  if (schema.Self().dropItemType == DROPITEM_PROP_TYPE::D_TYPE_ITEMS) {
    // These add to what was declared above: the id still defines a drop, and now has to name an
    // item as well.
    id.Names(kItemId);
    icon.Names(kTexture);
  }
  schema.Field("dropItemEffectName", &DropItemEffect::dropItemEffectName).Names(kEffect);
  schema.Field("dropItemSoundName", &DropItemEffect::dropItemSoundName).Names(kSound);
}

void DropItemEffect::ShowPieces(Vec3 position, int count) const {
  for (int i = 0; i < count; ++i) {
    const Ref<Object> piece = EffectsManager::CreateEffectFor_DropPropsItemEffect(dropItemEffectName, position);
    // Gold and crystals fly with the effect as it is; only an item's piece needs an icon. A piece
    // that couldn't be made doesn't stop the others.
    if (!piece || dropItemType != DROPITEM_PROP_TYPE::D_TYPE_ITEMS) continue;
    if (const auto mover = piece->Find<DropItemEffectMove>()) mover->InitDropItemEffect(dropItemIconName);
  }
}

}  // namespace fathom
