/*
 * Converts between UTF-8 bytes and code points. Decoding takes one character at a time off the
 * front of the text, and each step removes at least one byte, so it ends on broken input too.
 */
#include "platform/widgets/text/Utf8.h"

#include <bit>

namespace fathom {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones of the first byte give the sequence's length. None means ASCII, and a single
  // one marks a continuation byte, which can't start a character.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  // Keeps the payload bits of the lead: E4 B8 AD has length 3, leaves 4 from the lead and grows
  // through 0x138 to 0x4E2D.
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence isn't removed, so it is read afresh as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    // Counts the continuation bytes: 0x4E2D passes two of the limits, so it gets the lead E0 and
    // two more bytes.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeadMarks[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

}  // namespace fathom
