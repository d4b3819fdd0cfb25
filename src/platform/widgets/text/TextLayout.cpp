/*
 * Turns a UTF-8 text into measured lines. ReadLetters resolves markup into a colour per letter and
 * looks up advances, LayOutText splits the result at newlines, and AddParagraph wraps each piece
 * with CountFitting and hands its lines to AddLine, which sets positions and the total size.
 * Letters have no x until AddLine gives them one.
 */
#include "platform/widgets/text/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "platform/core/Global.h"
#include "platform/widgets/text/Typeface.h"
#include "platform/widgets/text/Utf8.h"

namespace fathom {
namespace {

using Letter = TextLayout::Letter;

constexpr float kLineHeight = 1.25f;  // ems
constexpr float kAscent = 0.985f;     // ems; puts the middle of a Chinese character in the middle of its line
constexpr float kSlack = 0.01f;       // a text must fit a box that was sized to it, whatever the rounding

constexpr std::u32string_view kColorOpening = U"<color=#";
constexpr std::u32string_view kColorClosing = U"</color>";
constexpr std::u32string_view kNeverStartsLine = U" ，。、；：？！）》」』】”’…·％,.;:?!)]%";
constexpr std::u32string_view kNeverEndsLine = U"（《「『【“‘([";

/// Takes a well-formed opening tag, of six or eight digits, off the front of the text.
std::optional<Color> TakeColorTag(std::u32string_view& text) {
  const size_t end = text.starts_with(kColorOpening) ? text.find(U'>') : text.npos;
  if (end == text.npos) return std::nullopt;
  std::string digits = EncodeUtf8(text.substr(kColorOpening.size(), end - kColorOpening.size()));
  // Six digits get full opacity: "ff8000" is read as "ff8000ff", which gives red 1, green about
  // 0.5, blue 0 and alpha 1.
  if (digits.size() == 6) digits += "ff";
  if (digits.size() != 8) return std::nullopt;
  uint32_t rgba = 0;
  // Parsing must reach the last digit. A tag that fails here is still on the text, so it is shown
  // as typed.
  if (std::from_chars(digits.data(), digits.data() + 8, rgba, 16).ptr != digits.data() + 8) return std::nullopt;

  text.remove_prefix(end + 1);
  const auto channel = [&](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::vector<Letter> ReadLetters(std::u32string_view text, const TextStyle& style) {
  Typeface& typeface = Global<Typeface>();
  std::vector<Letter> letters;
  // A stack of the open colours. Its bottom entry, no colour, is never popped: a closing tag
  // without an opening one is shown as text, as are both kinds when markup is off.
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!text.empty()) {
    if (const std::optional<Color> color = style.markup ? TakeColorTag(text) : std::nullopt) {
      colors.push_back(color);
    } else if (colors.size() > 1 && text.starts_with(kColorClosing)) {
      colors.pop_back();
      text.remove_prefix(kColorClosing.size());
    } else {
      const char32_t character = text.front() == U'\t' ? U' ' : text.front();
      text.remove_prefix(1);
      if (character == U'\r') continue;
      letters.push_back({character, colors.back(), 0, typeface.Advance(character, style.bold) * style.size});
    }
  }
  return letters;
}

bool IsWide(char32_t character) { return character >= U'\u2E80'; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // A space may not start a line, so a break falls after a run of spaces and not within it or
  // before it.
  if (kNeverStartsLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
  return before == U' ' || IsWide(before) || IsWide(after);
}

/// How many of a paragraph's letters go on its first line. A word longer than the line is cut.
size_t CountFitting(std::span<const Letter> letters, float width) {
  size_t lastBreak = 0;
  float x = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (i > 0 && MayBreakBetween(letters[i - 1].character, letters[i].character)) lastBreak = i;
    x += letters[i].advance;
    // Takes the last allowed break, or cuts here if there is none. At 3 per letter and a width of
    // 10, "ab cd" overflows at "c" with x at 12 and breaks after the space, giving 3. Spaces may
    // overhang, and the first letter is taken however wide it is, so that each call makes
    // progress.
    if (i > 0 && x > width + kSlack && letters[i].character != U' ') return lastBreak > 0 ? lastBreak : i;
  }
  return letters.size();
}

void AddLine(TextLayout& layout, std::span<const Letter> letters, const TextStyle& style) {
  const float top = static_cast<float>(layout.lines.size()) * kLineHeight * style.lineSpacing * style.size;
  TextLayout::Line line{{letters.begin(), letters.end()}, 0, top + kAscent * style.size};
  for (Letter& letter : line.letters) {
    letter.x = line.width;
    line.width += letter.advance;
  }
  // Line spacing separates lines but adds nothing below the last: two lines of size 40 with a
  // spacing of 2 put the second top at 100 and make the height 150.
  layout.size = {std::max(layout.size.x, line.width), top + kLineHeight * style.size};
  layout.lines.push_back(std::move(line));
}

void AddParagraph(TextLayout& layout, std::span<const Letter> rest, const TextStyle& style) {
  // The body runs at least once, so an empty paragraph still makes an empty line.
  do {
    std::span<const Letter> line = rest.first(CountFitting(rest, style.width));
    // Blanks are trimmed below only where the line wrapped. Those at the end of a paragraph stay
    // and count in its width.
    rest = rest.subspan(line.size());
    while (!rest.empty() && !line.empty() && line.back().character == U' ') line = line.first(line.size() - 1);
    AddLine(layout, line, style);
  } while (!rest.empty());
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style) {
  const std::vector<Letter> letters = ReadLetters(DecodeUtf8(text), style);
  TextLayout layout;
  for (auto start = letters.begin();;) {
    // A newline at the end starts one more paragraph: "a" and a newline make two lines.
    const auto end = std::ranges::find(start, letters.end(), U'\n', &Letter::character);
    AddParagraph(layout, {start, end}, style);
    if (end == letters.end()) return layout;
    start = end + 1;
  }
}

}  // namespace fathom
