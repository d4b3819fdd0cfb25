/*
 * Shows materials on tiles, keeps a list of those picked, and spends them. UIMaterialItemCenter
 * writes an item, or null for empty, into each tile and slot, and these draw it when their own
 * DataRenewal is called. UseMyPitchOnItems turns the picks into ids and counts, sends the filled
 * slots' icons flying, clears the list and has ItemLogicSystem cut the bag. The backpack's refresh
 * is hung on the last flight. OnCreated has to run before the rest, since it finds the images and
 * views they use.
 */
#include "meta/items/ItemViews.h"

#include <algorithm>

#include "foundation/ContentNames.h"
#include "meta/collection/CardLooks.h"
#include "meta/collection/UIBackpackInterface.h"
#include "meta/items/ItemLogicSystem.h"
#include "platform/content/Schema.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/controls/Button.h"
#include "ui/framework/NamedSprite.h"
#include "ui/framework/Pop.h"

namespace fathom {
namespace {

constexpr int kHighestItemLevel = 9;
constexpr std::string_view kLevelFrame = "UI_Img_Daojvdi{}";  // by level, from 1

// The constant exists so that the call runs when statics are initialised. Its range has to match
// the levels that ChangePJPicture accepts, as both build names from kLevelFrame.
[[maybe_unused]] const bool kNamesNeeded =
    Names::NeededByCode(kSprite, Names::Numbered(kLevelFrame, 1, kHighestItemLevel), "the item tiles show");
constexpr size_t kMostPicks = 5;
constexpr float kTilePopDelay = 1;  // seconds, like the rest
constexpr float kFlightSeconds = 0.3f;
// Longer than the flight, so the icon is only partly shrunk when it lands, and landing cuts the
// shrinking short.
constexpr float kShrinkSeconds = 0.6f;
constexpr float kFlightStagger = 0.05f;

}  // namespace

FATHOM_REGISTER(UIItemDataShow);
FATHOM_REGISTER(UIPitchOnItemDataShow);
FATHOM_REGISTER(UIMaterialItemCenter);

void UIItemDataShow::Describe(Schema<UIItemDataShow>& schema) {
  schema.Field("RootIndex", &UIItemDataShow::RootIndex);
  schema.Field("LevelImageButton", &UIItemDataShow::LevelImageButton);
  schema.Operation("PitchOnItem", &UIItemDataShow::PitchOnItem);
  schema.Operation("DeleteItemByUSID", &UIItemDataShow::DeleteItemByUSID);
}

void UIItemDataShow::OnCreated() {
  const Object& tile = GetObject();
  ItemImage = tile.FindDescendant("ObjectImage")->Find<Image>();
  // The count text may be absent, but a tile whose RootIndex is kCounted needs it, because
  // DataRenewal then writes to it without asking.
  if (const Ref<Object> count = tile.FindDescendant("NumText")) NumText = count->Find<Text>();
  PitchOnImage = tile.FindDescendant("PitchOnImage");
  ClickImage = tile.FindDescendant("ClickImage");
  if (!LevelImageButton) LevelImageButton = tile.FindBelow<Button>(Hidden::kInclude);
  // The button carries the whole look of the tile, so hiding it shows an empty tile until
  // DataRenewal finds an item.
  LevelImageButton->GetObject().SetActive(false);
}

void UIItemDataShow::ChangePJPicture(Image& image, int level) {
  // Level 3 gives UI_Img_Daojvdi3. The range check keeps a level such as 0 or 10 from asking for a
  // sprite that isn't among the needed names.
  if (level >= 1 && level <= kHighestItemLevel)
    image.SetSprite(SpriteNamed(fmt::format(fmt::runtime(kLevelFrame), level)));
}

void UIItemDataShow::SetObjActive(Object& object, bool open, bool animate, float delay) {
  // The delay counts for opening only; closing starts at once.
  open ? PopIn(object, animate, delay) : PopOut(object, animate);
}

void UIItemDataShow::DataRenewal() {
  Object& button = LevelImageButton->GetObject();
  // Comes before the check of RootIndex, so an emptied tile is hidden whatever its kind.
  if (!itemRunningInfo) return button.SetActive(false);
  if (RootIndex != kPlain && RootIndex != kCounted) return;

  const ItemParameterUnit& item = *itemRunningInfo->ItemParameter;
  ItemImage->SetSprite(SpriteNamed(item.itemIconName));
  if (RootIndex == kCounted) {
    NumText->SetText(std::to_string(itemRunningInfo->ItemNum()));
    PitchOnImage->SetActive(false);
  }
  Level = item.itemLv;
  ChangePJPicture(*button.Find<Image>(), Level);
  SetObjActive(button, true, true, kTilePopDelay);
}

void UIItemDataShow::PitchOnItem(bool) {
  if (itemRunningInfo) UIBackpackInterface::Refresh();
}

void UIPitchOnItemDataShow::Describe(Schema<UIPitchOnItemDataShow>& schema) {
  schema.Operation("OnClickEsc", &UIPitchOnItemDataShow::OnClickEsc);
}

void UIPitchOnItemDataShow::OnCreated() {
  ItemImage = GetObject().FindDescendant("ObjectImage")->Find<Image>();
  EscButton = GetObject().FindDescendant("EscButton");
  AddImage = GetObject().FindDescendant("AddImage");
  SetObjActive(*EscButton, false, true);
}

void UIPitchOnItemDataShow::SetObjActive(Object& object, bool open, bool animate) {
  UIItemDataShow::SetObjActive(object, open, animate);
}

void UIPitchOnItemDataShow::DataRenewal() {
  const bool filled = static_cast<bool>(itemRunningInfo);
  // An emptied slot keeps its last sprite, so the icon still has its picture while it pops out.
  if (filled) ItemImage->SetSprite(SpriteNamed(itemRunningInfo->ItemParameter->itemIconName));
  SetObjActive(*EscButton, filled, true);
  SetObjActive(ItemImage->GetObject(), filled, true);
  // The add sign is the opposite of the icon, so a slot shows one or the other.
  SetObjActive(*AddImage, !filled, true);
}

void UIPitchOnItemDataShow::OnClickEsc() {
  if (itemRunningInfo) UIBackpackInterface::Refresh();
}

TweenHandle UIPitchOnItemDataShow::FlyOutTween(float x, float y, float z, float delay) {
  // A second call during a flight gets the running tween back, and its own target and delay are
  // ignored.
  if (tweener.IsRunning()) return tweener;
  Object& icon = ItemImage->GetObject();
  const TweenHandle shrinking = Tween::Scale(icon, 0.0f, kShrinkSeconds).Delay(delay);
  tweener = Tween::Move(icon, {x, y, z}, kFlightSeconds).Delay(delay).OnComplete(this, [&icon, shrinking] {
    // The shrinking has to stop before the scale is put back, or it would go on writing smaller
    // scales over the 1. The icon then waits hidden at its home place and full size for the next
    // item.
    shrinking.Kill();
    icon.SetLocalPosition(Vec3(0));
    icon.SetLocalScale(Vec3(1));
    icon.SetActive(false);
  });
  return tweener;
}

void UIMaterialItemCenter::Describe(Schema<UIMaterialItemCenter>& schema) {
  schema.Field("PitchOnObjs", &UIMaterialItemCenter::PitchOnObjs);
  schema.Operation("UseMyPitchOnItems", &UIMaterialItemCenter::UseMyPitchOnItems);
  schema.Operation("SortData", &UIMaterialItemCenter::SortData);
}

void UIMaterialItemCenter::OnCreated() {
  // Without the parent both lists stay empty, so DataRenewal has no view to hand items to.
  if (!PitchOnObjs) return Log::Error("PitchOnObjs节点未配置");
  uIPitchOnItemDataShows = PitchOnObjs->FindAllBelow<UIPitchOnItemDataShow>();
  uIItemDataShows = GetObject().FindAllBelow<UIItemDataShow>(Hidden::kInclude);
}

void UIMaterialItemCenter::DataRenewal() {
  const auto handOut = [](const std::vector<Item>& items, const auto& views) {
    // Views beyond the end of the list get null, which clears what they showed before: 3 items on
    // 5 tiles empty the last two. Items beyond the last tile aren't shown.
    for (size_t i = 0; i < views.size(); ++i) views[i]->itemRunningInfo = i < items.size() ? items[i] : nullptr;
  };
  handOut(materialItemRunningInfos, uIItemDataShows);
  if (materialItemRunningInfos.size() > uIItemDataShows.size()) Log::Error("材料种类数量超限制");
  handOut(MyPitchOnItemUnits, uIPitchOnItemDataShows);
}

int UIMaterialItemCenter::FindMyPitchOnItemUnitNum(const Item& item) const {
  // Repeats count one by one, so picks of A, A and B give 2 for A.
  return static_cast<int>(std::ranges::count(MyPitchOnItemUnits, item));
}

bool UIMaterialItemCenter::AddOrCutMyPitchOnItemUnits(const Item& item, bool add) {
  std::vector<Item>& picks = MyPitchOnItemUnits;
  if (add ? picks.size() >= kMostPicks : picks.empty()) return false;
  if (add) {
    picks.push_back(item);
  } else if (const auto pick = std::ranges::find(picks, item); pick != picks.end()) {
    // Takes out the first match only, so of two equal picks one stays. An item that was never
    // picked changes nothing, and the answer is still true.
    picks.erase(pick);
  }
  return true;
}

std::optional<std::vector<Vec2Int>> UIMaterialItemCenter::UseMyPitchOnItems() {
  const auto items = ItemLogicSystem::kInstance();
  // Asked before anything is touched, so without the service the picks stay as they were.
  if (!items) return std::nullopt;

  std::vector<Vec2Int> spent;
  // Repeats aren't merged: picks with ids 7, 7 and 9 give (7, 1), (7, 1) and (9, 1). The list has
  // to be built before the picks are cleared.
  for (const Item& pick : MyPitchOnItemUnits) spent.push_back({pick->ItemParameter->itemSID, 1});
  FlyOutSlots();
  MyPitchOnItemUnits.clear();
  items->BatchCutItemNums(spent);
  return spent;
}

void UIMaterialItemCenter::FlyOutSlots() {
  float delay = 0;
  // Only filled slots use up delay: if the first and third are filled, they start at 0 and 0.05
  // seconds. Each slot is emptied as its icon leaves, and the refresh waits on the last one
  // started.
  for (const Ref<UIPitchOnItemDataShow>& slot : uIPitchOnItemDataShows) {
    if (!slot->itemRunningInfo) continue;
    tweener = slot->FlyOutTween(0, 0, 0, delay);
    slot->itemRunningInfo = nullptr;
    delay += kFlightStagger;
  }
  tweener.OnKill(this, &UIBackpackInterface::Refresh);
}

}  // namespace fathom
