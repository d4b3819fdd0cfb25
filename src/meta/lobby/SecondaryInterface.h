#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace fathom {

class Image;
class Text;

/// A side panel of the lobby with a caption under each affix picture. It hides itself, and nothing opens it.
class SecondaryInterface : public Component {
 public:
  static void Describe(Schema<SecondaryInterface>& schema);

  std::vector<Ref<Text>> DescribeTexts;  // by picture

 private:
  void OnCreated() override;

  std::vector<Ref<Image>> AdditionAffixImages;
};

}  // namespace fathom
