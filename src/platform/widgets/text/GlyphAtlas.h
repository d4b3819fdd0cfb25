#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Area.h"
#include "platform/widgets/text/Typeface.h"

namespace fathom {

class Texture;

/// The glyphs drawn lately, each rasterised at the very size at which it was seen and packed on shelves into textures.
class GlyphAtlas {
 public:
  struct Glyph {
    const Texture* page = nullptr;  // none for a blank
    Area shape;                     // real pixels from the pen, y up
    Area uv;                        // at the shape's corners
  };

  static constexpr int kLargestSize = 256;

  GlyphAtlas();
  ~GlyphAtlas();

  const Glyph& Find(const GlyphKey& key);

  /// Starts afresh if too many sizes have piled up. Only between frames: it frees the pages.
  void Trim();

 private:
  Glyph Pack(const GlyphBitmap& bitmap);
  void MakeRoom(int width, int height);

  std::map<GlyphKey, Glyph> glyphs_;
  std::vector<std::unique_ptr<Texture>> pages_;
  int x_ = 0;  // the next free place on the last page
  int y_ = 0;
  int shelfHeight_ = 0;
};

}  // namespace fathom
