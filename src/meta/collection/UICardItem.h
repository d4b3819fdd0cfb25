#pragma once

#include "platform/scene/Component.h"

namespace fathom {

class Image;
class Texture;

/// A card's small picture on the soul screens. A tap on it opens the card's details.
class UICardItem : public Component {
 public:
  static void Describe(Schema<UICardItem>& schema);

  /// Shows the item. Without a frame or a ground it keeps the one it has.
  void SetUICardItem(Ref<Texture> icon, Ref<Texture> frame = nullptr, Ref<Texture> background = nullptr);
  void OnClickCard();

  int CardID = 0;

 private:
  Ref<Image> cardIcon;
  Ref<Image> qualityFrame;
  Ref<Image> qualityBG;
};

}  // namespace fathom
