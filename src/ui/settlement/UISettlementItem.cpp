/*
 * Fills one reward cell: the overloads lead from a background and icon name to a texture and end
 * in `SetCount`, which can also change the number alone.
 */
#include "ui/settlement/UISettlementItem.h"

#include "platform/content/Schema.h"
#include "platform/widgets/Text.h"
#include "ui/framework/NamedSprite.h"

namespace fathom {

FATHOM_REGISTER(UISettlementItem);

void UISettlementItem::Describe(Schema<UISettlementItem>& schema) {
  schema.Field("itemBgImage", &UISettlementItem::itemBgImage);
  schema.Field("itemIconImage", &UISettlementItem::itemIconImage);
  schema.Field("itemText", &UISettlementItem::itemText);
}

void UISettlementItem::SetSettlementItem(std::string_view iconName, int count) {
  SetSettlementItem(SpriteNamed(iconName), count);
}

void UISettlementItem::SetSettlementItem(Ref<Texture> icon, int count) {
  itemIconImage->SetSprite(icon);
  SetCount(count);
}

void UISettlementItem::SetSettlementItem(std::string_view backgroundName, std::string_view iconName, int count) {
  SetNamedSprite(*itemBgImage, backgroundName);
  SetSettlementItem(iconName, count);
}

void UISettlementItem::SetCount(int count) { itemText->SetText("x" + std::to_string(count)); }

// The background is left alone, so a cell without content can still show its frame; `OpenItem` and
// `CloseItem` switch the whole cell.
void UISettlementItem::SetInitState(bool shown) {
  itemIconImage->GetObject().SetActive(shown);
  itemText->GetObject().SetActive(shown);
}

}  // namespace fathom
