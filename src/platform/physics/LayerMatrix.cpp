#include "platform/physics/LayerMatrix.h"

#include "platform/content/Content.h"

namespace fathom {

LayerMatrix::LayerMatrix() {
  const Node& table = Content::Document("tables/collisions");
  bool anyMeet = false;
  for (const Node& row : table.Entries()) {
    const int layer = row.Blame([&] { return Layers::Read(Node::OfText(row.Key())); });
    for (const Node& name : row.Items()) {
      const int other = Layers::Read(name);
      masks_[layer] = masks_[layer] | LayerMask::Of(other);
      masks_[other] = masks_[other] | LayerMask::Of(layer);
      anyMeet = true;
    }
  }
  // Without a pair, no obstacle stops anything and no trigger notices anything.
  if (!anyMeet) table.Fail("no layers meet");
}

}  // namespace fathom
