/*
 * Fills the stat and affix lines of a card's details from values that the caller hands over. The
 * lines keep no card data, so they follow a change only when UpdateData is called again.
 */
#include "meta/collection/AttributeItems.h"

#include "meta/collection/CardLooks.h"
#include "platform/content/Schema.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace fathom {

FATHOM_REGISTER(BaseAttributeItem);
FATHOM_REGISTER(GhostAttributeItem);

void BaseAttributeItem::Describe(Schema<BaseAttributeItem>& schema) {
  schema.Field("Attribute", &BaseAttributeItem::Attribute);
  schema.Field("AddAttribute", &BaseAttributeItem::AddAttribute);
  schema.Field("Eff", &BaseAttributeItem::Eff);
}

void BaseAttributeItem::UpdateData(int current, int next) {
  // From 120 to 135 the line shows 120 and +15. At the highest level the caller passes the same
  // stat twice, which leaves the gain blank and the effect off.
  const bool grows = next > current;
  Attribute->SetText(std::to_string(current));
  AddAttribute->SetText(grows ? fmt::format("+{}", next - current) : "");
  Eff->SetActive(grows);
}

void GhostAttributeItem::Describe(Schema<GhostAttributeItem>& schema) {
  schema.Field("defaultColor", &GhostAttributeItem::defaultColor);
  schema.Field("unlockColor", &GhostAttributeItem::unlockColor);
  schema.Field("Icon", &GhostAttributeItem::Icon);
  schema.Field("Lock", &GhostAttributeItem::Lock);
  schema.Field("GhostAttribute", &GhostAttributeItem::GhostAttribute);
}

void GhostAttributeItem::UpdateData(const CardAttributesUnit& affix, const std::vector<int>& unlockedIDs) {
  const bool unlocked = IsUnlocked(affix, unlockedIDs);
  // The icon and the lock share the two states, so just one of them is on at a time.
  Icon->GetObject().SetActive(unlocked);
  Lock->SetActive(!unlocked);
  GhostAttribute->SetText(unlocked ? affix.affixDescribe
                                   : fmt::format("(等级{}时解锁){}", affix.affixUnLockLv, affix.affixDescribe));
  GhostAttribute->SetColor(unlocked ? unlockColor : defaultColor);
  // Lines are reused from card to card, so one that SetEnable hid earlier has to be shown again.
  GetObject().SetActive(true);
}

}  // namespace fathom
