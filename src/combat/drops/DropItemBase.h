#pragma once

#include <string>

#include "combat/drops/DropItemPropType.h"
#include "platform/core/Math.h"

namespace fathom {

template <class T>
class Schema;

/// Something that enemies and treasure boxes leave behind: gold, dragon crystals or an item.
struct DropItemBase {
  std::string dropItemName;
  int dropItemId = 0;  // for an item, also its id in the item catalogue
  DROPITEM_PROP_TYPE dropItemType = DROPITEM_PROP_TYPE::D_TYPE_GOLD;
  std::string dropItemIconName;
};

/// A row of the drop table: what the thing is, and how it looks and sounds when it drops.
struct DropItemEffect : DropItemBase {
  static void Describe(Schema<DropItemEffect>& schema);

  /// Sends `count` pieces flying to the HUD, an item's with its icon. They are only for show, and make no drop sound.
  void ShowPieces(Vec3 position, int count) const;

  std::string dropItemEffectName;
  std::string dropItemSoundName;  // played once when an enemy drops it
};

/// How many of one thing the run has brought in.
struct DropItem_Get : DropItemBase {
  int dropItemNum = 0;
};

}  // namespace fathom
