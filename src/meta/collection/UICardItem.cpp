/*
 * Sets the pictures of one card tile and, through the operation OnClickCard, passes CardID to the
 * soul system when the tile is tapped.
 */
#include "meta/collection/UICardItem.h"

#include "meta/soul/screens/UISoulSystem.h"
#include "platform/content/Schema.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"

namespace fathom {

FATHOM_REGISTER(UICardItem);

void UICardItem::Describe(Schema<UICardItem>& schema) {
  schema.Field("cardIcon", &UICardItem::cardIcon);
  schema.Field("qualityFrame", &UICardItem::qualityFrame);
  schema.Field("qualityBG", &UICardItem::qualityBG);
  schema.Operation("OnClickCard", &UICardItem::OnClickCard);
}

// CardID is not touched here. The caller has to set it as well, or a tap asks for card 0.
void UICardItem::SetUICardItem(Ref<Texture> icon, Ref<Texture> frame, Ref<Texture> background) {
  cardIcon->SetSprite(icon);
  if (frame) qualityFrame->SetSprite(frame);
  if (background) qualityBG->SetSprite(background);
  GetObject().SetActive(true);
}

void UICardItem::OnClickCard() { UISoulSystem::Instance()->OpenCardInformation(CardID); }

}  // namespace fathom
