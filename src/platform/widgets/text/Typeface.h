#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace fathom {

/// One character at one size in real pixels. With an outline it is the shape swollen by that much.
struct GlyphKey {
  char32_t character = 0;
  bool bold = false;
  int size = 0;
  int outline = 0;  // quarter pixels

  auto operator<=>(const GlyphKey&) const = default;
};

struct GlyphBitmap {
  int left = 0;  // of the pen
  int top = 0;   // above the baseline
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;  // top row first
};

/// The game's one typeface in its two weights, reached as `Global<Typeface>()`. Each file is opened on first use.
class Typeface {
 public:
  Typeface();
  ~Typeface();

  bool HasGlyph(char32_t character, bool bold);

  /// How far the character moves the pen, in ems.
  float Advance(char32_t character, bool bold);

  GlyphBitmap Rasterise(const GlyphKey& key);

 private:
  struct Faces;
  std::unique_ptr<Faces> faces_;
};

}  // namespace fathom
