/*
 * Fills and refreshes the pieces of the soul track: level items, stage items and the bars that
 * join them. Bind comes first and gives an item its row; the items keep a pointer to it, so the
 * tables must outlive them and stay in place. Join then reads the soul values and positions of two
 * neighbours, so both must be bound and placed before it. After that, RefreshState and Refresh
 * follow the player's progress without binding again.
 */
#include "meta/soul/screens/SoulTrackItems.h"

#include "meta/lobby/SoundEffectDreb.h"
#include "meta/soul/SoulLadders.h"
#include "meta/soul/screens/SoulAwardPreview.h"
#include "meta/soul/screens/SoulClimb.h"
#include "meta/soul/screens/SoulLevelUnlocks.h"
#include "meta/soul/screens/UISoulSystem.h"
#include "platform/content/Schema.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/framework/NamedSprite.h"

namespace fathom {

FATHOM_REGISTER(UISoulLvItem);
FATHOM_REGISTER(UISoulStegeItem);
FATHOM_REGISTER(UISoulValueBarItem);

void UISoulLvItem::Describe(Schema<UISoulLvItem>& schema) {
  schema.Field("soulLvIcon", &UISoulLvItem::soulLvIcon);
  schema.Field("lvText", &UISoulLvItem::lvText);
  schema.Field("soulValueText", &UISoulLvItem::soulValueText);
  schema.Field("unlocks", &UISoulLvItem::unlocks_);
}

void UISoulLvItem::Bind(const SoulPowerLevelUnit& level) {
  MySoulPowerLevelUnit = &level;
  soulLvIcon->SetSprite(SpriteNamed(level.soulIconName));
  lvText->SetText(std::to_string(level.soulLv));
  soulValueText->SetText(std::to_string(level.soulPowerValue));
  // The count of entries that didn't fit is dropped here, so a level that opens more than the row
  // holds shows only the first ones.
  unlocks_->Show(level.MySoulPowerLevelUnlockUnit);
}

// Gives 0 before Bind, and a bar joined that early would take 0 as its threshold.
int UISoulLvItem::MySoulValue() const { return MySoulPowerLevelUnit ? MySoulPowerLevelUnit->soulPowerValue : 0; }

void UISoulStegeItem::Describe(Schema<UISoulStegeItem>& schema) {
  schema.Field("itemDescribeText", &UISoulStegeItem::itemDescribeText);
  schema.Field("itemSoulValueText", &UISoulStegeItem::itemSoulValueText);
  schema.Field("ReceivedButton", &UISoulStegeItem::ReceivedButton);
  schema.Field("Locked", &UISoulStegeItem::Locked);
  schema.Field("haveReceived", &UISoulStegeItem::haveReceived);
  schema.Field("preview", &UISoulStegeItem::preview_);
  schema.Operation("OnClickReceive", &UISoulStegeItem::OnClickReceive);
  schema.Operation("OnClicUnLock", &UISoulStegeItem::OnClicUnLock);
}

void UISoulStegeItem::Bind(const SoulPowerStageUnit& stage) {
  MySoulPowerStageUnit = &stage;
  // Whether the award can be taken isn't known yet, so the button stays off until RefreshState
  // decides.
  ReceivedButton->SetActive(false);
  itemDescribeText->SetText(stage.soulStageDescribe);
  itemSoulValueText->SetText(std::to_string(stage.soulPowerValue));
  preview_->Show(stage.GetFristsoulStageAward());
}

int UISoulStegeItem::MySoulValue() const { return MySoulPowerStageUnit ? MySoulPowerStageUnit->soulPowerValue : 0; }

// Turns on exactly one of three marks: taken, ready or locked. `receivable` is compared by
// address, so it must point into the same table as the bound row. A stage that has been reached
// but isn't `receivable` still shows as locked. Bind must have run, as the row is used unchecked.
bool UISoulStegeItem::RefreshState(const SoulPowerStageUnit* receivable) {
  const bool taken = MySoulPowerStageUnit->SoulStageAwardReceived();
  const bool ready = !taken && MySoulPowerStageUnit == receivable;
  haveReceived->SetActive(taken);
  ReceivedButton->SetActive(ready);
  Locked->SetActive(!taken && !ready);
  return ready;
}

// Only opens the reward panel for this stage; the item's own marks don't change until the next
// RefreshState.
void UISoulStegeItem::OnClickReceive() {
  UISoulSystem::Instance()->OpenUISoulRewardPanel(MySoulPowerStageUnit);
  PlayLobbySound(SoundEffectDreb::A);
}

void UISoulStegeItem::OnClicUnLock() { PlayLobbySound(SoundEffectDreb::C); }

void UISoulValueBarItem::Describe(Schema<UISoulValueBarItem>& schema) {
  schema.Field("SoulValueBarImage", &UISoulValueBarItem::SoulValueBarImage);
}

void UISoulValueBarItem::Join(const UISoulItemBase& lower, const UISoulItemBase& upper) {
  minValue_ = lower.MySoulValue();
  maxValue_ = upper.MySoulValue();
  Rect& rect = GetRect();
  // The bar spans the gap between its neighbours and sits at their midpoint. With `lower` at 100
  // and `upper` at 300, it is 200 high and centred on 200. `upper` must have the greater Y, or the
  // height turns negative.
  rect.SetHeight(upper.Y() - lower.Y());
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, (lower.Y() + upper.Y()) / 2});
  SoulValueBarImage->SetFill(0);
}

void UISoulValueBarItem::Refresh(int soulPower) {
  SoulValueBarImage->SetFill(SoulClimb::Progress(soulPower, minValue_, maxValue_));
}

// The anchored position is taken as the bar's middle, hence the half: a bar 200 high, centred on
// 200 and a quarter full, is filled up to 200 + (0.25 - 0.5) * 200 = 150. It reads the fill that
// Refresh last set, so call that first.
float UISoulValueBarItem::FilledToY() const {
  return GetRect().AnchoredPosition().y + (SoulValueBarImage->Fill() - 0.5f) * GetRect().Height();
}

}  // namespace fathom
