/*
 * Cuts text into views without copying, so the results last only as long as the caller's text.
 */
#include "platform/core/Text.h"

namespace fathom {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // Splitting "a,,b" at ',' pushes "a" and "" here; the "b" that remains is pushed after the loop.
  for (size_t at; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
    pieces.push_back(text.substr(0, at));
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Without a '/', rfind gives npos, and npos + 1 wraps to 0, so the whole path comes back.
std::string_view LastSegment(std::string_view path) { return path.substr(path.rfind('/') + 1); }

}  // namespace fathom
