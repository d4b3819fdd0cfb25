#include "platform/physics/LayerMatrix.h"

#include "platform/content/Content.h"

namespace fathom {

LayerMatrix::LayerMatrix() {
  for (const Node& row : Content::Document("tables/collisions").Entries()) {
    const int layer = row.Blame([&] { return Layers::Read(Node::OfText(row.Key())); });
    for (const Node& name : row.Items()) {
      const int other = Layers::Read(name);
      masks_[layer] = masks_[layer] | LayerMask::Of(other);
      masks_[other] = masks_[other] | LayerMask::Of(layer);
    }
  }
}

}  // namespace fathom
