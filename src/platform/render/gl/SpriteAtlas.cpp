/*
 * Copies small pictures into shared texture pages and remembers where each one went. Find answers
 * from slots_ or, when a texture is first asked for, has Add pad the picture, take room on a shelf
 * and upload it level by level. Shelves are rows stacked along a page and filled from left to
 * right; their room is never given back. Padded sides are multiples of kMargin, which keeps each
 * patch on whole pixels at every level.
 */
#include "platform/render/gl/SpriteAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/Picture.h"
#include "platform/render/Texture.h"

namespace fathom {
namespace {

constexpr int kPageSide = 2048;
constexpr int kLongestSide = 1100;
constexpr int kLargestArea = 512 * 512;
constexpr int kLevels = 3;
constexpr int kMargin = 1 << (kLevels - 1);  // one pixel of the smallest level

bool IsSmall(const Texture& texture) {
  return std::max(texture.Width(), texture.Height()) <= kLongestSide &&
         texture.Width() * texture.Height() <= kLargestArea;
}

// Adds a margin at both ends and rounds up to a multiple of kMargin: with a margin of 4, a length
// of 5 becomes 13 and then 16.
int WithMargins(int length) { return (length + 3 * kMargin - 1) / kMargin * kMargin; }

/// Repeats the edge pixels all round, so that filtering never reaches a neighbour.
Picture WithMargins(const Picture& picture) {
  Picture padded(WithMargins(picture.width), WithMargins(picture.height));
  for (int y = 0; y < padded.height; ++y) {
    for (int x = 0; x < padded.width; ++x) {
      const auto source =
          picture.Pixel(std::clamp(x - kMargin, 0, picture.width - 1), std::clamp(y - kMargin, 0, picture.height - 1));
      std::copy(source.begin(), source.end(), padded.Pixel(x, y).begin());
    }
  }
  return padded;
}

Picture White() {
  Picture white(1, 1);
  white.bytes.assign(Picture::kChannels, 255);
  return white;
}

}  // namespace

std::optional<SpriteAtlas::Slot> SpriteAtlas::Find(const Texture* texture) {
  if (texture && (texture->IsPainted() || !IsSmall(*texture))) return std::nullopt;
  // Null is a key like any other, so the white pixel is packed only once.
  const auto [entry, isNew] = slots_.try_emplace(texture);
  if (isNew) entry->second = Add(texture ? texture->Decode() : White());
  return entry->second;
}

SpriteAtlas::Slot SpriteAtlas::Add(const Picture& picture) {
  Picture patch = WithMargins(picture);
  Shelf& shelf = ShelfFor(patch.width, patch.height);
  const int left = std::exchange(shelf.filled, shelf.filled + patch.width);

  glBindTexture(GL_TEXTURE_2D, shelf.page);
  for (int level = 0; level < kLevels; ++level) {
    if (level > 0) patch = patch.Halved();
    glTexSubImage2D(GL_TEXTURE_2D, level, left >> level, shelf.top >> level, patch.width, patch.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, patch.bytes.data());
  }
  // The slot covers the picture without its margins.
  return {shelf.page, Vec2(left + kMargin, shelf.top + kMargin) / Vec2(kPageSide),
          Vec2(picture.width, picture.height) / Vec2(kPageSide)};
}

SpriteAtlas::Shelf& SpriteAtlas::ShelfFor(int width, int height) {
  for (Shelf& shelf : shelves_) {
    // A shelf takes pictures from half its height up to its full height, so one of 64 takes 32 to
    // 64. Flatter ones would waste too much of the row.
    const bool suits = height <= shelf.height && 2 * height >= shelf.height;
    if (suits && shelf.filled + width <= kPageSide) return shelf;
  }
  if (pages_.empty() || lastPageFilled_ + height > kPageSide) AddPage();
  const int top = std::exchange(lastPageFilled_, lastPageFilled_ + height);
  // The reference holds only until the next shelf is added, since shelves_ may then move its
  // elements.
  return shelves_.emplace_back(Shelf{.page = pages_.back().Id(), .top = top, .height = height});
}

void SpriteAtlas::AddPage() {
  glBindTexture(GL_TEXTURE_2D, pages_.emplace_back(GlObject::Kind::kTexture).Id());
  glTexStorage2D(GL_TEXTURE_2D, kLevels, GL_RGBA8, kPageSide, kPageSide);
  // Filters within a single level, so one pixel of margin at the smallest level is enough.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  lastPageFilled_ = 0;
}

}  // namespace fathom
