#pragma once

#include <vector>

#include "platform/scene/Component.h"

// The lines of a card's details.
namespace fathom {

class Image;
class Text;
struct CardAttributesUnit;

/// One stat of the card's fish, and what the next level would add to it.
class BaseAttributeItem : public Component {
 public:
  static void Describe(Schema<BaseAttributeItem>& schema);

  void UpdateData(int current, int next);

 private:
  Ref<Text> Attribute;
  Ref<Text> AddAttribute;
  Ref<Object> Eff;
};

/// One associate affix, with the level that unlocks it while it is locked.
class GhostAttributeItem : public Component {
 public:
  static void Describe(Schema<GhostAttributeItem>& schema);

  void UpdateData(const CardAttributesUnit& affix, const std::vector<int>& unlockedIDs);
  /// Hides the line.
  void SetEnable() { GetObject().SetActive(false); }

 private:
  Color defaultColor{1, 1, 1, 1};
  Color unlockColor{1, 1, 1, 1};
  Ref<Image> Icon;
  Ref<Object> Lock;
  Ref<Text> GhostAttribute;
};

}  // namespace fathom
