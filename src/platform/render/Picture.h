#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace fathom {

/// Pixels in memory, four bytes each, in rows from the top: a decoded PNG or a captured frame.
struct Picture {
  static constexpr int kChannels = 4;

  Picture() = default;
  Picture(int width, int height);

  /// Both take a file's bytes, and give none if they are no picture.
  static std::optional<Picture> Decode(std::string_view file);
  static std::optional<glm::ivec2> SizeOf(std::string_view file);

  /// Makes the file's folder if need be, and tells whether the file was written. Like WriteFile, it replaces whatever
  /// had the name.
  bool WritePng(const std::string& file) const;

  std::span<uint8_t, kChannels> Pixel(int x, int y);
  std::span<const uint8_t, kChannels> Pixel(int x, int y) const;
  Color ColorAt(int x, int y) const;

  /// Multiplies the colours by their alpha, so that filtering draws no dark fringe round a shape.
  void Premultiply();
  void FlipRows();
  Picture Halved() const;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;
};

}  // namespace fathom
