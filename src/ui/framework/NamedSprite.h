#pragma once

#include <string_view>

#include "platform/render/Texture.h"
#include "platform/widgets/Image.h"
#include "ui/framework/UIFunctionManager.h"

namespace fathom {

/// Gives the image the sprite of that name. An unknown name leaves it as it is, and gives false.
inline bool SetNamedSprite(Image& image, std::string_view name) {
  const Ref<Texture> sprite = UIFunctionManager::kInstance()->GetTexICON(name);
  if (sprite) image.SetSprite(sprite);
  return static_cast<bool>(sprite);
}

}  // namespace fathom
