/*
 * Fills the display of what a soul level opens: a rank icon, a row of cards and a row of prey. The
 * rows use items that already exist in the scene, so each can show only as many entries as it has
 * items. Show fills both rows and returns how many entries of each were left over, for the caller
 * to use or ignore.
 */
#include "meta/soul/screens/SoulLevelUnlocks.h"

#include "meta/cards/CardLogicSystem.h"
#include "meta/collection/UICardItem.h"
#include "meta/soul/SoulLadders.h"
#include "meta/soul/screens/HiddenItems.h"
#include "platform/content/Schema.h"
#include "platform/widgets/Image.h"
#include "ui/framework/NamedSprite.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {

FATHOM_REGISTER(UISwallowItem);
FATHOM_REGISTER(SoulLevelUnlocks);

void UISwallowItem::Describe(Schema<UISwallowItem>& schema) {
  schema.Field("swallowIcon", &UISwallowItem::swallowIcon);
}

void UISwallowItem::SetUISwallowItem(Ref<Texture> icon) {
  swallowIcon->SetSprite(icon);
  GetObject().SetActive(true);
}

void SoulLevelUnlocks::Describe(Schema<SoulLevelUnlocks>& schema) {
  schema.Field("rankIcon", &SoulLevelUnlocks::rankIcon);
  schema.Field("cardItemsTran", &SoulLevelUnlocks::cardItemsTran);
  schema.Field("swallowItemsTran", &SoulLevelUnlocks::swallowItemsTran);
}

SoulLevelUnlocks::Overflow SoulLevelUnlocks::Show(const SoulPowerLevelUnlockUnit& unlocks) {
  rankIcon->SetSprite(SpriteNamed(unlocks.rankIconName));
  cardItemsTran->SetActive(!unlocks.unLockCardList.empty());
  swallowItemsTran->SetActive(!unlocks.unLockSwallowTarget.empty());
  return {ShowCards(unlocks.unLockCardList), ShowPrey(unlocks.unLockSwallowTarget)};
}

int SoulLevelUnlocks::ShowCards(const std::vector<int>& ids) {
  const UIFunctionManager& pictures = *UIFunctionManager::kInstance();
  // Hides what an earlier Show left behind, so a shorter list doesn't keep old cards at its end.
  const auto items = HiddenItems<UICardItem>(*cardItemsTran);
  // Five ids and three items show three cards and return 2.
  const size_t shown = std::min(ids.size(), items.size());
  for (size_t i = 0; i < shown; ++i) {
    const CardDataUnit* card = CardLogicSystem::kInstance()->GetCardDataUnit(ids[i]);
    // The item of an unknown card stays hidden, which leaves a gap in the row. It isn't counted as
    // left over, because the result covers only ids that had no item.
    if (!card) continue;
    const int quality = static_cast<int>(card->cardQualityType);
    items[i]->CardID = ids[i];
    items[i]->SetUICardItem(pictures.GetTexICON(card->cardIconName), pictures.GetQualityFrame(quality),
                            pictures.GetQualityBg(quality));
  }
  return static_cast<int>(ids.size() - shown);
}

// Works as ShowCards does, but the entries are sprite names and need no table, so each one that
// has an item is shown.
int SoulLevelUnlocks::ShowPrey(const std::vector<std::string>& icons) {
  const auto items = HiddenItems<UISwallowItem>(*swallowItemsTran);
  const size_t shown = std::min(icons.size(), items.size());
  for (size_t i = 0; i < shown; ++i) items[i]->SetUISwallowItem(SpriteNamed(icons[i]));
  return static_cast<int>(icons.size() - shown);
}

}  // namespace fathom
