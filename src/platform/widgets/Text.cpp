/*
 * Lays out text in its rectangle and draws it as one quad per glyph from the shared atlas. Layout
 * caches its result along with the style it was made for, and drawing, alignment and the natural
 * height all read that cache. Drawing goes from the outline to the letters to the caret, each over
 * the one before.
 */
#include "platform/widgets/Text.h"

#include <algorithm>

#include "platform/content/Schema.h"
#include "platform/core/Global.h"
#include "platform/render/Material.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Brush.h"
#include "platform/widgets/text/GlyphAtlas.h"

namespace fathom {

FATHOM_REGISTER(Text);

namespace {

constexpr float kSizesPerDoubling = 3;
constexpr float kCaretWidth = 3;
constexpr const char* kMaterial = "materials/text";

// Nearly every screen has text: a mistake in its material stops the first scene, rather than every text's drawing.
[[maybe_unused]] const bool kMaterialShared =
    Scene::AddCheck([](const SceneInfo&, const Object&) { LoadAsset<Material>(kMaterial); });

/// Real pixels to a unit at which to rasterise. Scaled text goes by steps, so a tween needs few sizes of each glyph.
float Density(const Brush& brush, float fontSize) {
  float density = brush.Magnification();
  // Rounds up, so that glyphs are shrunk rather than enlarged. A density of 1.5 becomes 2^(2/3),
  // about 1.59, the second of three steps between 1 and 2.
  if (!brush.IsOnGrid()) density = std::exp2(std::ceil(std::log2(density) * kSizesPerDoubling) / kSizesPerDoubling);
  // Keeps a large font within the largest glyph that the atlas takes; the quads are divided by the
  // same density, so the text keeps its size and only loses sharpness.
  return std::min(density, GlyphAtlas::kLargestSize / fontSize);
}

}  // namespace

void Text::Describe(Schema<Text>& schema) {
  schema.Base<Graphic>();
  schema.Field("text", &Text::text_);
  schema.Field("size", &Text::size_).Range(0, 1000);
  schema.Field("bold", &Text::bold_);
  schema.Field("align", &Text::align_);
  schema.Field("wraps", &Text::wraps_);
  schema.Field("markup", &Text::markup_);
  schema.Field("lineSpacing", &Text::lineSpacing_);
  schema.Field("outline", &Text::outline_);
  schema.Field("outlineColor", &Text::outlineColor_);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // The style doesn't include the text, so the cache has to be dropped by hand.
  laidOutAs_.reset();
}

float Text::NaturalWidth() const {
  if (!wraps_) return Layout().size.x;
  // Laid out afresh without a width at each call, so the cached, wrapped layout stays as it is.
  return LayOutText(text_, {size_, bold_, markup_, lineSpacing_}).size.x;
}

TextStyle Text::Style() const {
  TextStyle style{size_, bold_, markup_, lineSpacing_};
  // Without a positive width, the style's own default stands and the width isn't passed on.
  if (wraps_ && GetRect().Width() > 0) style.width = GetRect().Width();
  return style;
}

const TextLayout& Text::Layout() const {
  // An empty optional differs from any style, so this also covers a changed text. A resized
  // rectangle shows up through the style's width.
  if (laidOutAs_ != Style()) layout_ = LayOutText(text_, laidOutAs_.emplace(Style()));
  return layout_;
}

Vec2 Text::StartOf(const TextLayout::Line& line) const {
  const Vec2 share = Fractions(align_);
  const Vec2 point = GetRect().LocalArea().At(share);
  return {point.x - line.width * share.x, point.y + Layout().size.y * (1 - share.y) - line.baseline};
}

void Text::Draw(Brush& brush) const {
  // All outlines go first, so that none covers a neighbouring letter's face.
  if (outline_ > 0) DrawLetters(brush, outline_);
  DrawLetters(brush, 0);
  if (caret_) DrawCaret(brush);
}

void Text::DrawLetters(Brush& brush, float outline) const {
  const float density = Density(brush, size_);
  // The outline is keyed in quarters of a pixel: 2 units at density 1.5 become 12.
  GlyphKey key{0, bold_, RoundToInt(size_ * density), RoundToInt(outline * density * 4)};
  if (key.size <= 0) return;

  const Ref<Material> material = LoadAsset<Material>(kMaterial);
  const bool snaps = brush.IsOnGrid();
  for (const TextLayout::Line& line : Layout().lines) {
    const Vec2 start = StartOf(line);
    for (const TextLayout::Letter& letter : line.letters) {
      key.character = letter.character;
      const GlyphAtlas::Glyph& glyph = Global<GlyphAtlas>().Find(key);
      if (!glyph.page) continue;

      const Vec2 pen = snaps ? brush.Snap(start + Vec2(letter.x, 0)) : start + Vec2(letter.x, 0);
      // Markup colours only the faces; the outline keeps its own colour. Either is faded by the
      // widget's alpha.
      const std::optional<Color> own = outline > 0 ? outlineColor_ : letter.color;
      brush.Dip(glyph.page, material.Get());
      brush.Quad({pen + glyph.shape.min / density, pen + glyph.shape.max / density}, glyph.uv,
                 own ? own->WithAlpha(own->a * Alpha()) : GetColor());
    }
  }
}

void Text::DrawCaret(Brush& brush) const {
  constexpr float kBelowBaseline = 0.16f, kAboveBaseline = 0.88f;  // ems
  const TextLayout::Line& line = Layout().lines.front();
  // An index at or past the end puts the caret after the last letter.
  const Vec2 foot = StartOf(line) + Vec2(*caret_ < line.letters.size() ? line.letters[*caret_].x : line.width, 0);
  brush.Dip(nullptr, nullptr);
  brush.Quad({foot - Vec2(0, kBelowBaseline * size_), foot + Vec2(kCaretWidth, kAboveBaseline * size_)}, {},
             GetColor());
}

}  // namespace fathom
