/*
 * Draws what the card screens have in common: a card's face, and the descriptions of the affixes
 * that a level has unlocked. The face goes through the static picture helpers of UICardDataShow,
 * and the constant at the top registers the two signs that empty slots show.
 */
#include "meta/collection/CardLooks.h"

#include <algorithm>

#include "foundation/ContentNames.h"
#include "meta/collection/UICardDataShow.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "ui/framework/NamedSprite.h"

namespace fathom {
namespace {

[[maybe_unused]] const bool kNamesNeeded =
    Names::NeededByCode(kSprite, {std::string(kOpenSlotSign), std::string(kLockedSlotSign)}, "the card screens show");

}  // namespace

void ShowCardFace(const CardLogicRunningInfo& card, Image& ground, Image& portrait, Image& frame) {
  const int quality = static_cast<int>(card.CurrentCardType());
  // For a quality without a row in the table, the ground and the frame keep the sprite they had.
  UICardDataShow::ChangeBGPJPicture(ground, quality);
  portrait.SetSprite(SpriteNamed(card.MyCardUnitData->cardIconName));
  UICardDataShow::ChangePJPicture(frame, quality);
}

bool IsUnlocked(const CardAttributesUnit& affix, const std::vector<int>& unlockedIDs) {
  return std::ranges::count(unlockedIDs, affix.affixUID) > 0;
}

std::vector<std::string> DescribeUnlocked(const std::vector<CardAttributesUnit>& affixes, int lv) {
  std::vector<std::string> descriptions;
  for (const CardAttributesUnit& affix : affixes) {
    if (affix.IfUnlock(lv)) descriptions.push_back(affix.affixDescribe);
  }
  return descriptions;
}

}  // namespace fathom
