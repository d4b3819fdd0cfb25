/*
 * Shows the first award of a soul stage as one of three pictures: gold, an egg or a card. Show
 * hides all three, then picks one by the award's type. The egg and card helpers look their row up
 * in the tables and turn their picture on only once its sprites are set.
 */
#include "meta/soul/screens/SoulAwardPreview.h"

#include "meta/cards/CardLogicSystem.h"
#include "meta/eggs/DanLogicSystem.h"
#include "meta/soul/SoulLadders.h"
#include "platform/content/Schema.h"
#include "platform/widgets/Image.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {

FATHOM_REGISTER(SoulAwardPreview);

void SoulAwardPreview::Describe(Schema<SoulAwardPreview>& schema) {
  schema.Field("jingjin", &SoulAwardPreview::jingjin);
  schema.Field("dan", &SoulAwardPreview::dan);
  schema.Field("danRank", &SoulAwardPreview::danRank);
  schema.Field("cardBG", &SoulAwardPreview::cardBG);
  schema.Field("cardIcon", &SoulAwardPreview::cardIcon);
  schema.Field("cardFrame", &SoulAwardPreview::cardFrame);
}

bool SoulAwardPreview::Show(const SoulStageAwardUnit* award) {
  // The same preview may be filled again, so the last picture has to go first. The rank, card icon
  // and card frame lie below these objects and vanish with them.
  for (const Ref<Image>& picture : {jingjin, dan, cardBG}) picture->GetObject().SetActive(false);
  if (!award) return false;
  if (award->soulAwardType == SOULSTAGEAWARD_TYPE::AWARD_DAN) return ShowEgg(award->awardUID);
  if (award->soulAwardType == SOULSTAGEAWARD_TYPE::AWARD_CARD) return ShowCard(award->awardUID);
  // Whatever is neither an egg nor a card is shown as gold, so a new award type needs its own
  // branch above.
  jingjin->GetObject().SetActive(true);
  return true;
}

bool SoulAwardPreview::ShowEgg(int kindID) {
  const DanDataUnit* kind = DanLogicSystem::Instance()->FindDanDataUnit(kindID);
  // Everything is already hidden here, so an unknown kind leaves the preview empty.
  if (!kind) return false;
  const UIFunctionManager& pictures = *UIFunctionManager::kInstance();
  dan->SetSprite(pictures.GetTexICON(kind->danQualityIcon));
  danRank->SetSprite(pictures.GetRankIcon(kind->DanLv));
  dan->GetObject().SetActive(true);
  return true;
}

bool SoulAwardPreview::ShowCard(int cardID) {
  const CardDataUnit* card = CardLogicSystem::kInstance()->GetCardDataUnit(cardID);
  if (!card) return false;
  const UIFunctionManager& pictures = *UIFunctionManager::kInstance();
  // The quality's number picks both the background and the frame, so the two match.
  const int quality = static_cast<int>(card->cardQualityType);
  cardBG->SetSprite(pictures.GetQualityBg(quality));
  cardIcon->SetSprite(pictures.GetTexICON(card->cardIconName));
  cardFrame->SetSprite(pictures.GetQualityFrame(quality));
  cardBG->GetObject().SetActive(true);
  return true;
}

}  // namespace fathom
