#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/gl/GlObject.h"

namespace fathom {

class Texture;
struct Picture;

/// Packs the content's small pictures into a few large textures as they are first drawn, so that a whole window of
/// different sprites takes one draw call.
class SpriteAtlas {
 public:
  /// Where a picture lies: uv in the page = offset + scale * uv in the picture.
  struct Slot {
    unsigned page = 0;  // a GL texture
    Vec2 offset{0};
    Vec2 scale{1};
  };

  /// No texture is plain white. Gives none for a texture that is large or that the program paints.
  std::optional<Slot> Find(const Texture* texture);

 private:
  /// A row of pictures of about one height.
  struct Shelf {
    unsigned page = 0;
    int top = 0;
    int height = 0;
    int filled = 0;
  };

  Slot Add(const Picture& picture);
  Shelf& ShelfFor(int width, int height);
  void AddPage();

  std::unordered_map<const Texture*, Slot> slots_;  // content stays loaded for as long as the engine runs
  std::vector<GlObject> pages_;
  std::vector<Shelf> shelves_;
  int lastPageFilled_ = 0;
};

}  // namespace fathom
