#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"

// A picker for the bag's materials. No screen of the lobby holds one at present.
namespace fathom {

class Button;
class Image;
class ItemRunningInfo;
class Text;

/// One item's tile: its icon on the ground of its level, and perhaps its count.
class UIItemDataShow : public Component {
 public:
  // What `RootIndex` can be. A tile with any other shows no item.
  static constexpr int kPlain = 0;
  static constexpr int kCounted = 1;

  static void Describe(Schema<UIItemDataShow>& schema);

  /// Levels 1 to 9; any other leaves the image as it is.
  static void ChangePJPicture(Image& image, int level);
  static void SetObjActive(Object& object, bool open, bool animate = false, float delay = 0);

  void DataRenewal();
  void PitchOnItem(bool bDress = false);
  void DeleteItemByUSID() {}

  Ref<ItemRunningInfo> itemRunningInfo;  // none for an empty tile
  int Level = 0;

 private:
  void OnCreated() override;

  int RootIndex = kPlain;
  Ref<Button> LevelImageButton;  // by default the first at or below the tile

  Ref<Image> ItemImage;
  Ref<Text> NumText;
  Ref<Object> PitchOnImage;
  Ref<Object> ClickImage;
};

/// One slot of the picked materials.
class UIPitchOnItemDataShow : public Component {
 public:
  static void Describe(Schema<UIPitchOnItemDataShow>& schema);

  static void SetObjActive(Object& object, bool open, bool animate = false);

  void DataRenewal();
  void OnClickEsc();

  /// Sends the icon off to that point of the world, unless it is already on its way.
  TweenHandle FlyOutTween(float x, float y, float z, float delay);

  Ref<ItemRunningInfo> itemRunningInfo;

 private:
  void OnCreated() override;

  Ref<Image> ItemImage;
  Ref<Object> EscButton;
  Ref<Object> AddImage;
  TweenHandle tweener;
};

/// Lays materials out on its tiles, lets up to five be picked into its slots, and spends one for each pick.
class UIMaterialItemCenter : public Component {
 public:
  using Item = Ref<ItemRunningInfo>;

  static void Describe(Schema<UIMaterialItemCenter>& schema);

  /// Hands out the items. The tiles and slots show them at their own next `DataRenewal`.
  void DataRenewal();
  void SortData() {}

  int FindMyPitchOnItemUnitNum(const Item& item) const;
  /// False when there is no room for another pick, or there are no picks to take from.
  bool AddOrCutMyPitchOnItemUnits(const Item& item, bool add);
  /// Gives what was spent, as ids and counts; none without the item service.
  std::optional<std::vector<Vec2Int>> UseMyPitchOnItems();

  std::vector<Item> materialItemRunningInfos;

 private:
  void OnCreated() override;

  void FlyOutSlots();

  Ref<Object> PitchOnObjs;  // the slots' parent

  std::vector<Ref<UIPitchOnItemDataShow>> uIPitchOnItemDataShows;
  std::vector<Ref<UIItemDataShow>> uIItemDataShows;
  std::vector<Item> MyPitchOnItemUnits;  // in the order picked, with repeats
  TweenHandle tweener;
};

}  // namespace fathom
