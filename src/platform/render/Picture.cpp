/*
 * Decodes image files into rows of four-byte pixels with stb, encodes them back to PNG, and
 * changes or shrinks them in memory. The constructor sizes `bytes` as width * height * kChannels
 * and the pixel methods count on that, so the three fields must change together.
 */
#include "platform/render/Picture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>

#include "platform/storage/Files.h"

namespace fathom {
namespace {

const stbi_uc* FileBytes(std::string_view file) { return reinterpret_cast<const stbi_uc*>(file.data()); }

}  // namespace

Picture::Picture(int width, int height)
    : width(width), height(height), bytes(static_cast<size_t>(width) * height * kChannels) {}

std::optional<Picture> Picture::Decode(std::string_view file) {
  int width = 0;
  int height = 0;
  // Asking for kChannels makes stb give four bytes a pixel whatever the file holds, so its buffer
  // is as long as `picture.bytes`.
  stbi_uc* decoded =
      stbi_load_from_memory(FileBytes(file), static_cast<int>(file.size()), &width, &height, nullptr, kChannels);
  if (!decoded) return std::nullopt;
  Picture picture(width, height);
  std::copy_n(decoded, picture.bytes.size(), picture.bytes.begin());
  stbi_image_free(decoded);
  return picture;
}

std::optional<glm::ivec2> Picture::SizeOf(std::string_view file) {
  glm::ivec2 size;
  if (!stbi_info_from_memory(FileBytes(file), static_cast<int>(file.size()), &size.x, &size.y, nullptr))
    return std::nullopt;
  return size;
}

bool Picture::WritePng(const std::string& file) const {
  Bytes png;
  // stb may call this several times for one picture, so each piece goes on the end.
  const auto append = [](void* into, void* data, int size) {
    const auto* from = static_cast<const uint8_t*>(data);
    static_cast<Bytes*>(into)->insert(static_cast<Bytes*>(into)->end(), from, from + size);
  };
  if (!stbi_write_png_to_func(append, &png, width, height, kChannels, bytes.data(), width * kChannels)) return false;
  try {
    WriteFile(file, png);
    return true;
  } catch (const StorageError&) {
    return false;
  }
}

std::span<uint8_t, Picture::kChannels> Picture::Pixel(int x, int y) {
  // x and y must lie inside the picture. In one 10 pixels wide, (1, 2) starts at byte (2 * 10 + 1)
  // * 4 = 84.
  return std::span(bytes).subspan((static_cast<size_t>(y) * width + x) * kChannels).first<kChannels>();
}

std::span<const uint8_t, Picture::kChannels> Picture::Pixel(int x, int y) const {
  return std::span(bytes).subspan((static_cast<size_t>(y) * width + x) * kChannels).first<kChannels>();
}

Color Picture::ColorAt(int x, int y) const {
  const auto pixel = Pixel(x, y);
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Picture::Premultiply() {
  for (size_t at = 0; at < bytes.size(); at += kChannels) {
    const int alpha = bytes[at + 3];
    for (size_t channel = at; channel < at + 3; ++channel) {
      // Adding 127 rounds to the nearest: 200 at alpha 200 gives 40127 / 255 = 157, not 156. A
      // second run would darken the colours again.
      bytes[channel] = static_cast<uint8_t>((bytes[channel] * alpha + 127) / 255);
    }
  }
}

void Picture::FlipRows() {
  // With an odd height the middle row stays where it is.
  for (int y = 0; y < height / 2; ++y) {
    uint8_t* row = Pixel(0, y).data();
    std::swap_ranges(row, row + width * kChannels, Pixel(0, height - 1 - y).data());
  }
}

Picture Picture::Halved() const {
  // An odd last column or row is dropped: 5 by 3 becomes 2 by 1.
  Picture half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      for (int channel = 0; channel < kChannels; ++channel) {
        const int sum = Pixel(2 * x, 2 * y)[channel] + Pixel(2 * x + 1, 2 * y)[channel] +
                        Pixel(2 * x, 2 * y + 1)[channel] + Pixel(2 * x + 1, 2 * y + 1)[channel];
        half.Pixel(x, y)[channel] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace fathom
