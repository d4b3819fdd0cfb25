/*
 * Fills one row of the battle set's overview. The owner sets IsLock and CardRunningInfo and then
 * calls DataRenewal, which clears the row and takes one of two ways: the card's face with its
 * unlocked affixes, or a sign with a heading and a reason.
 */
#include "meta/collection/UICardAffixDataShow.h"

#include "meta/collection/CardLooks.h"
#include "platform/content/Schema.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/framework/NamedSprite.h"

namespace fathom {

FATHOM_REGISTER(UICardAffixDataShow);

void UICardAffixDataShow::Describe(Schema<UICardAffixDataShow>& schema) {
  schema.Field("CardBG", &UICardAffixDataShow::CardBG).NotEmpty();
  schema.Field("CardImage", &UICardAffixDataShow::CardImage).NotEmpty();
  schema.Field("LevelImage", &UICardAffixDataShow::LevelImage).NotEmpty();
  schema.Field("GainText", &UICardAffixDataShow::GainText).NotEmpty();
  schema.Field("texts", &UICardAffixDataShow::texts);
  schema.Field("LockText", &UICardAffixDataShow::LockText).NotEmpty();
  schema.Field("IsMainCard", &UICardAffixDataShow::IsMainCard);
  schema.Field("str1", &UICardAffixDataShow::str1);
  schema.Field("str2", &UICardAffixDataShow::str2);
  schema.Field("str3", &UICardAffixDataShow::str3);
  schema.Field("str4", &UICardAffixDataShow::str4);
  schema.Field("str5", &UICardAffixDataShow::str5);
  schema.Field("str6", &UICardAffixDataShow::str6);
  schema.Field("str7", &UICardAffixDataShow::str7);
}

void UICardAffixDataShow::DataRenewal() {
  // The lock outranks the card: a locked row shows its vacancy even when a card is set.
  const bool filled = !IsLock && CardRunningInfo;
  CardImage->GetObject().SetActive(filled);
  LevelImage->GetObject().SetActive(filled);
  LockText->GetObject().SetActive(!filled);
  // Hidden first, so that lines from a card with more affixes don't linger. ShowCard turns back on
  // those it fills.
  for (const Ref<Text>& slot : texts) slot->GetObject().SetActive(false);

  if (filled) return ShowCard(*CardRunningInfo);
  if (IsLock) return ShowVacancy(kLockedSlotSign, str2, str1);
  ShowVacancy(kOpenSlotSign, str4, IsMainCard ? str3 : str5);
}

void UICardAffixDataShow::ShowCard(const CardLogicRunningInfo& card) {
  quality_ = static_cast<int>(card.CurrentCardType());
  ShowCardFace(card, *CardBG, *CardImage, *LevelImage);
  GainText->SetText(IsMainCard ? str6 : str7);

  const auto gains =
      DescribeUnlocked(IsMainCard ? card.AllMainAffixs() : card.AllAssociateAffixs(), card.CurrentCardLv());
  // Stops at the shorter of the two: with three gains and two texts the third gain isn't shown,
  // and with one gain the second text stays hidden.
  for (size_t i = 0; i < std::min(gains.size(), texts.size()); ++i) {
    texts[i]->SetText(gains[i]);
    texts[i]->GetObject().SetActive(true);
  }
}

// The sign goes onto the ground image, since DataRenewal has hidden the portrait and the frame.
void UICardAffixDataShow::ShowVacancy(std::string_view sign, const std::string& heading, const std::string& reason) {
  CardBG->SetSprite(SpriteNamed(sign));
  GainText->SetText(heading);
  LockText->SetText(reason);
}

}  // namespace fathom
