#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/content/Asset.h"
#include "platform/content/Reloadable.h"
#include "platform/render/gl/GlObject.h"

namespace fathom {

struct Picture;

/// A picture: a PNG of the content, decoded when it is first drawn, or one that the program paints itself.
/// Rows run from the top, and so does v.
class Texture : public Asset, public Reloadable {
 public:
  enum class Format { kRgba, kRed };

  static std::unique_ptr<Texture> Load(const std::string& path);
  /// A blank picture to paint with Write. It is filtered and has no smaller versions.
  Texture(int width, int height, Format format);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsPainted() const { return !painted_.empty(); }

  /// Replaces a rectangle of a painted texture with tightly packed rows, colours premultiplied by their alpha.
  /// Needs no graphics context.
  void Write(int x, int y, int width, int height, std::span<const uint8_t> pixels);

  /// The pixels of a texture of the content, premultiplied.
  Picture Decode() const;
  /// The GL texture, made or brought up to date now.
  unsigned Uploaded() const;

 private:
  Texture() = default;

  void Unload() override { uploaded_ = {}; }
  size_t BytesPerPixel() const { return format_ == Format::kRgba ? 4 : 1; }
  void UploadFile() const;
  void UploadPainted() const;

  int width_ = 0;
  int height_ = 0;
  Format format_ = Format::kRgba;
  std::string png_;
  std::vector<uint8_t> painted_;
  mutable int firstStaleRow_ = 0;
  mutable int endOfStaleRows_ = 0;
  mutable GlObject uploaded_;
};

}  // namespace fathom
