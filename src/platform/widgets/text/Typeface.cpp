/*
 * Reads measures and bitmaps of characters from two font files through FreeType. Advances come
 * unscaled, in ems, so they hold for any size, whereas Rasterise sets the face to the key's pixel
 * size on each call. The library, the stroker and the opened faces are shared state in Faces.
 */
#include "platform/widgets/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <optional>

#include "platform/core/Log.h"

namespace fathom {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Regular.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
// FreeType measures outlines in 64ths of a pixel, so an outline of 8 quarter pixels becomes a
// radius of 128, or 2 pixels.
constexpr int kUnitsPerQuarterPixel = 16;

GlyphBitmap CopyOut(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows), {}};
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are pitch bytes apart, which may exceed the width, so they are copied one by one
    // without padding.
    const uint8_t* row = source.buffer + y * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace

struct Typeface::Faces {
  Faces() {
    FT_Init_FreeType(&library);
    FT_Stroker_New(library, &stroker);
  }

  ~Faces() {
    // The stroker was made from the library and must go before it. Closing the library also frees
    // the faces opened from it.
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }

  /// None if the file is missing, which is reported once.
  FT_Face Open(bool bold) {
    // Empty means not tried yet, and a null face means that opening failed. The distinction stops
    // a missing file from being tried and reported at every call.
    std::optional<FT_Face>& face = opened[bold];
    if (face) return *face;
    const char* file = bold ? kBoldFile : kRegularFile;
    if (FT_New_Face(library, file, 0, &face.emplace()) != 0) {
      Log::Error("Can't open the typeface {}", file);
      face = nullptr;
    }
    return *face;
  }

  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  std::optional<FT_Face> opened[2];
};

Typeface::Typeface() : faces_(std::make_unique<Faces>()) {}
Typeface::~Typeface() = default;

bool Typeface::HasGlyph(char32_t character, bool bold) {
  const FT_Face face = faces_->Open(bold);
  return face && FT_Get_Char_Index(face, character) != 0;
}

float Typeface::Advance(char32_t character, bool bold) {
  const FT_Face face = faces_->Open(bold);
  FT_Fixed advance = 0;
  // A character that the font lacks has index 0 and gets the advance of the font's substitute
  // glyph. Without a face the advance is 0.
  if (!face || FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance) != 0) return 0;
  return static_cast<float>(advance) / face->units_per_EM;
}

GlyphBitmap Typeface::Rasterise(const GlyphKey& key) {
  const FT_Face face = faces_->Open(key.bold);
  FT_Glyph glyph = nullptr;
  if (!face || FT_Set_Pixel_Sizes(face, 0, key.size) != 0) return {};
  // Embedded bitmaps are refused because the stroker works only on outlines.
  if (FT_Load_Char(face, key.character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  // This makes a copy that the caller owns, apart from the face's slot, which the next load
  // overwrites. From here on the glyph must be released.
  if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};

  if (key.outline > 0) {
    FT_Stroker_Set(faces_->stroker, key.outline * kUnitsPerQuarterPixel, FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border alone, which fills to the swollen shape.
    FT_Glyph_StrokeBorder(&glyph, faces_->stroker, /*inside=*/false, /*destroy=*/true);
  }
  GlyphBitmap bitmap;
  // On success the glyph is replaced by a bitmap glyph, which makes the cast below valid. On
  // failure the earlier glyph remains, and it is released the same way.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    bitmap = CopyOut(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace fathom
