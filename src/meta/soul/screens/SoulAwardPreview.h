#pragma once

#include "platform/scene/Component.h"

namespace fathom {

class Image;
struct SoulStageAwardUnit;

/// The picture of a stage's award: a heap of gold, an egg with its realm, or a card in its frame.
class SoulAwardPreview : public Component {
 public:
  static void Describe(Schema<SoulAwardPreview>& schema);

  /// False, and nothing is shown, without an award or for a card or an egg that the tables lack.
  bool Show(const SoulStageAwardUnit* award);

 private:
  bool ShowEgg(int kindID);
  bool ShowCard(int cardID);

  Ref<Image> jingjin;
  Ref<Image> dan;
  Ref<Image> danRank;  // below `dan`
  Ref<Image> cardBG;
  Ref<Image> cardIcon;  // these two below `cardBG`
  Ref<Image> cardFrame;
};

}  // namespace fathom
