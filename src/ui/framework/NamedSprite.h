#pragma once

#include <string_view>

#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {

/// Null for a name that tables/sprites.yaml lacks.
inline Ref<Texture> SpriteNamed(std::string_view name) { return UIFunctionManager::kInstance()->GetTexICON(name); }

/// Gives the image the sprite of that name. An unknown name leaves it as it is, and gives false.
inline bool SetNamedSprite(Image& image, std::string_view name) {
  const Ref<Texture> sprite = SpriteNamed(name);
  if (sprite) image.SetSprite(sprite);
  return static_cast<bool>(sprite);
}

}  // namespace fathom
