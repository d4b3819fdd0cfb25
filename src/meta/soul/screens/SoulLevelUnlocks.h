#pragma once

#include "platform/scene/Component.h"

namespace fathom {

class Image;
class Texture;
struct SoulPowerLevelUnlockUnit;

/// The portrait of one kind of prey.
class UISwallowItem : public Component {
 public:
  static void Describe(Schema<UISwallowItem>& schema);

  /// Also shows the item.
  void SetUISwallowItem(Ref<Texture> icon);

 private:
  Ref<Image> swallowIcon;
};

/// What a soul level opens, as the track and the level-up window both show it: a realm, some cards and some prey.
class SoulLevelUnlocks : public Component {
 public:
  /// How many entries found no item to show them.
  struct Overflow {
    int cards = 0;
    int prey = 0;
  };

  static void Describe(Schema<SoulLevelUnlocks>& schema);

  Overflow Show(const SoulPowerLevelUnlockUnit& unlocks);

 private:
  int ShowCards(const std::vector<int>& ids);
  int ShowPrey(const std::vector<std::string>& icons);

  Ref<Image> rankIcon;
  Ref<Object> cardItemsTran;  // an empty row is hidden, with its caption
  Ref<Object> swallowItemsTran;
};

}  // namespace fathom
