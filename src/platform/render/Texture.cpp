/*
 * Checks PNG textures, holds textures painted by the program, and brings both to GL as late as
 * possible. Load keeps a file's bytes undecoded; Uploaded decodes and sends them when there is no
 * GL texture, which is so at first and again after Unload. Write changes painted pixels in memory
 * and widens a range of stale rows, which the next Uploaded sends and empties. Uploading needs a
 * current GL context and may rebind the active unit's 2D texture.
 */
#include "platform/render/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "platform/content/Content.h"
#include "platform/core/Log.h"
#include "platform/render/Picture.h"

namespace fathom {

namespace {

// Every device that runs the game takes textures this large, and a picture that claims more would cost its decoding
// gigabytes before a pixel of it is seen.
constexpr int kLargestSide = 4096;

uint32_t ReadU32(std::string_view bytes, size_t at) {
  uint32_t value = 0;  // big-endian, like the file
  for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return value;
}

/// Why the file's chunks don't make a whole PNG; empty if they do. It is decoded only when it is first drawn, far from
/// the line that named it, so a file that is cut short or damaged is found here.
std::string FaultOfChunks(std::string_view png) {
  constexpr size_t kSignature = 8;
  constexpr size_t kLength = 4;
  constexpr size_t kType = 4;
  constexpr size_t kCheck = 4;  // a CRC-32 of the type and the data
  // A first chunk with 13 bytes of data starts at 8, so its check is at 8 + 4 + 4 + 13 = 29 and
  // the next chunk starts at 33. A file that runs out before IEND is cut short; bytes after IEND
  // are not looked at.
  for (size_t at = kSignature; at + kLength + kType <= png.size();) {
    const size_t check = at + kLength + kType + ReadU32(png, at);
    if (check + kCheck > png.size()) return "is cut short";
    const std::string_view checked = png.substr(at + kLength, check - at - kLength);
    if (crc32(0, reinterpret_cast<const Bytef*>(checked.data()), static_cast<uInt>(checked.size())) !=
        ReadU32(png, check)) {
      return fmt::format("is damaged at byte {}", at);
    }
    if (checked.starts_with("IEND")) return "";
    at = check + kCheck;
  }
  return "is cut short";
}

}  // namespace

std::unique_ptr<Texture> Texture::Load(const std::string& path) {
  // The default constructor is private, out of reach of make_unique.
  std::unique_ptr<Texture> texture(new Texture());
  texture->png_ = Content::ReadFile(path + ".png");
  const std::optional<glm::ivec2> size = Picture::SizeOf(texture->png_);
  if (!size) throw ContentError(fmt::format("{}.png is not a picture", path));
  if (size->x > kLargestSide || size->y > kLargestSide) {
    throw ContentError(
        fmt::format("{}.png is {} x {}, larger than {} on a side", path, size->x, size->y, kLargestSide));
  }
  if (const std::string fault = FaultOfChunks(texture->png_); !fault.empty()) {
    throw ContentError(fmt::format("{}.png {}", path, fault));
  }
  texture->width_ = size->x;
  texture->height_ = size->y;
  return texture;
}

// The size of painted_ depends on format_ through BytesPerPixel, so format_ must stay declared
// before it. The pixels start as zeros.
Texture::Texture(int width, int height, Format format)
    : width_(width), height_(height), format_(format), painted_(BytesPerPixel() * width * height) {}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
  const size_t rowBytes = BytesPerPixel() * width;
  const bool inside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= width_ && y + height <= height_;
  if (!IsPainted() || !inside || pixels.size() < rowBytes * height) {
    throw std::out_of_range("these pixels do not fit the texture");
  }
  for (int row = 0; row < height; ++row) {
    const size_t start = BytesPerPixel() * (static_cast<size_t>(y + row) * width_ + x);
    std::copy_n(pixels.data() + rowBytes * row, rowBytes, painted_.data() + start);
  }
  // Stretches the range over both writes: rows 10 to 14, then 2 to 5, give 2 to 14. An empty range
  // starts afresh at y, which has to be judged before its end moves.
  firstStaleRow_ = firstStaleRow_ < endOfStaleRows_ ? std::min(firstStaleRow_, y) : y;
  endOfStaleRows_ = std::max(endOfStaleRows_, y + height);
}

Picture Texture::Decode() const {
  std::optional<Picture> picture = Picture::Decode(png_);
  if (!picture) {
    Log::Error("{}.png is damaged", Path());
    // Has the size that the file claims, because UploadFile passes width_ and height_ to GL with
    // these bytes.
    return {width_, height_};
  }
  picture->Premultiply();
  return std::move(*picture);
}

unsigned Texture::Uploaded() const {
  if (IsPainted()) {
    UploadPainted();
  } else if (!uploaded_) {
    UploadFile();
  }
  return uploaded_.Id();
}

void Texture::UploadFile() const {
  uploaded_ = GlObject(GlObject::Kind::kTexture);
  glBindTexture(GL_TEXTURE_2D, uploaded_.Id());
  // The decoded picture is a temporary that lives until this call ends, by when GL has copied it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, Decode().bytes.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::UploadPainted() const {
  const bool red = format_ == Format::kRed;
  if (!uploaded_) {
    uploaded_ = GlObject(GlObject::Kind::kTexture);
    glBindTexture(GL_TEXTURE_2D, uploaded_.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, red ? GL_R8 : GL_RGBA8, width_, height_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // New storage has no defined contents, so all rows count as stale, also after Unload.
    firstStaleRow_ = 0;
    endOfStaleRows_ = height_;
  }
  if (firstStaleRow_ >= endOfStaleRows_) return;
  glBindTexture(GL_TEXTURE_2D, uploaded_.Id());
  // Rows are tightly packed. At GL's default alignment of 4, a kRed row of 5 pixels would be read
  // as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstStaleRow_, width_, endOfStaleRows_ - firstStaleRow_, red ? GL_RED : GL_RGBA,
                  GL_UNSIGNED_BYTE, painted_.data() + BytesPerPixel() * width_ * firstStaleRow_);
  firstStaleRow_ = endOfStaleRows_ = 0;
}

}  // namespace fathom
