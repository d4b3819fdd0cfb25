#pragma once

#include <array>

#include "platform/scene/Layers.h"

namespace fathom {

/// Which layers' colliders meet, as content/tables/collisions.yaml says. Rays take no notice of it.
class LayerMatrix {
 public:
  LayerMatrix();

  LayerMask MetBy(int layer) const { return masks_[layer]; }

 private:
  std::array<LayerMask, Layers::kCount> masks_;
};

}  // namespace fathom
