#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fathom {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// The most that a stored file may hold, before or after inflating. A save is a few kilobytes.
inline constexpr std::size_t kMaxStoredBytes = 16 << 20;

/// A file that can't be read or written, or bytes that aren't what they should be.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string TextOf(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace fathom
