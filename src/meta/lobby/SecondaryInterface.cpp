/*
 * Gathers the caption text of each affix picture and then hides the panel, all when it is created.
 */
#include "meta/lobby/SecondaryInterface.h"

#include "platform/content/Schema.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace fathom {

FATHOM_REGISTER(SecondaryInterface);

void SecondaryInterface::Describe(Schema<SecondaryInterface>& schema) {
  schema.Field("AdditionAffixImages", &SecondaryInterface::AdditionAffixImages);
}

void SecondaryInterface::OnCreated() {
  // One entry per picture in the same order, so both share an index.
  for (const Ref<Image>& image : AdditionAffixImages) DescribeTexts.push_back(image->GetObject().FindBelow<Text>());
  GetObject().SetActive(false);
}

}  // namespace fathom
