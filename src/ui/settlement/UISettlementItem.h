#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace fathom {

class Image;
class Text;
class Texture;

/// One cell of the settlement's rewards: what the run brought in, and how many.
class UISettlementItem : public Component {
 public:
  static void Describe(Schema<UISettlementItem>& schema);

  void SetSettlementItem(std::string_view iconName, int count);
  void SetSettlementItem(Ref<Texture> icon, int count);
  void SetSettlementItem(std::string_view backgroundName, std::string_view iconName, int count);
  void SetCount(int count);

  /// Shows or hides the icon and the count.
  void SetInitState(bool shown);
  void OpenItem() { GetObject().SetActive(true); }
  void CloseItem() { GetObject().SetActive(false); }

 private:
  Ref<Image> itemBgImage;
  Ref<Image> itemIconImage;
  Ref<Text> itemText;
};

}  // namespace fathom
