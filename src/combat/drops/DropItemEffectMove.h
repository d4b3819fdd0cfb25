#pragma once

#include <string_view>

#include "foundation/effects/EffectMove.h"

namespace fathom {

class Material;

/// A dropped item on its way to the HUD. One effect serves every item: its first child wears the item's icon.
class DropItemEffectMove final : public EffectMove {
 public:
  /// An icon that the texture table lacks leaves the picture as it was.
  void InitDropItemEffect(std::string_view iconName);

 private:
  void OnCreated() override;

  Ref<Material> EffectMaterial;
};

}  // namespace fathom
