/*
 * Rasterises glyphs on demand and keeps them packed in texture pages. Find looks a key up and has
 * Pack draw a new one at the free place that MakeRoom secures on the last page. Glyphs point into
 * the pages, so Trim drops both together.
 */
#include "platform/widgets/text/GlyphAtlas.h"

#include <algorithm>

#include "platform/core/Global.h"
#include "platform/render/Texture.h"

namespace fathom {
namespace {

constexpr int kPageSize = 2048;
constexpr size_t kMostPages = 3;
constexpr int kMargin = 1;  // blank texels round each glyph, for the filter to fade into

}  // namespace

GlyphAtlas::GlyphAtlas() = default;
GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Glyph& GlyphAtlas::Find(const GlyphKey& key) {
  // Blanks are stored too, so a space is rasterised only once. The reference returned holds until
  // Trim, since later insertions don't move a map's entries.
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) entry->second = Pack(Global<Typeface>().Rasterise(key));
  return entry->second;
}

void GlyphAtlas::Trim() {
  if (pages_.size() <= kMostPages) return;
  glyphs_.clear();
  // The packing position may stay as it is, because MakeRoom resets it when there are no pages.
  pages_.clear();
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  if (bitmap.coverage.empty() || std::max(width, height) >= kPageSize) return {};
  MakeRoom(width, height);
  pages_.back()->Write(x_ + kMargin, y_ + kMargin, bitmap.width, bitmap.height, bitmap.coverage);

  // The margin belongs to both the shape and the uv area, so the soft edge of the glyph isn't cut
  // off.
  const Vec2 corner(bitmap.left - kMargin, bitmap.top + kMargin - height);
  // The shape's y points up while rows are written downwards, so the area's lower corner takes the
  // larger row.
  const Area uv{Vec2(x_, y_ + height) / float{kPageSize}, Vec2(x_ + width, y_) / float{kPageSize}};
  x_ += width + kMargin;
  shelfHeight_ = std::max(shelfHeight_, height + kMargin);
  return {pages_.back().get(), {corner, corner + Vec2(width, height)}, uv};
}

void GlyphAtlas::MakeRoom(int width, int height) {
  // The shelf is closed before the page is tested, because moving down a shelf may be what
  // overruns the page.
  if (x_ + width > kPageSize) {
    y_ += shelfHeight_;
    x_ = shelfHeight_ = 0;
  }
  if (pages_.empty() || y_ + height > kPageSize) {
    pages_.push_back(std::make_unique<Texture>(kPageSize, kPageSize, Texture::Format::kRed));
    x_ = y_ = shelfHeight_ = 0;
  }
}

}  // namespace fathom
