#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace fathom {

struct TextStyle {
  float size = 36;  // the side of a Chinese character
  bool bold = false;
  bool markup = true;                                    // whether <color=#rrggbb>...</color> is obeyed or shown
  float lineSpacing = 1;                                 // a multiple of the natural distance between lines
  float width = std::numeric_limits<float>::infinity();  // where lines wrap

  bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and measured. Chinese breaks between any two characters and Latin between words, and
/// punctuation stays with the character that it belongs to.
struct TextLayout {
  struct Letter {
    char32_t character = 0;
    std::optional<Color> color;  // from markup
    float x = 0;                 // from the start of its line
    float advance = 0;
  };

  struct Line {
    std::vector<Letter> letters;
    float width = 0;     // without the blanks at which it wrapped
    float baseline = 0;  // below the top of the text
  };

  std::vector<Line> lines;  // at least one
  Vec2 size{0};
};

TextLayout LayOutText(std::string_view text, const TextStyle& style);

}  // namespace fathom
