#pragma once

#include <optional>
#include <string>

#include "platform/widgets/Align.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/text/TextLayout.h"

namespace fathom {

/// Words in a rectangle. They wrap at its width, if it has one, and spill over its height rather than vanish.
/// `<color=#rrggbb>` and `</color>` colour a stretch of them.
class Text : public Graphic {
 public:
  static void Describe(Schema<Text>& schema);

  Text() { SetCatchesPointer(false); }

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);

  void SetWraps(bool wraps) { wraps_ = wraps; }
  void SetObeysMarkup(bool obeys) { markup_ = obeys; }

  /// Shows a caret before that character of the first line.
  void SetCaret(std::optional<size_t> index) { caret_ = index; }

  /// The width of the longest line if nothing wrapped, and the height when wrapped as now.
  float NaturalWidth() const;
  float NaturalHeight() const { return Layout().size.y; }

  void Draw(Brush& brush) const override;

 private:
  TextStyle Style() const;
  const TextLayout& Layout() const;
  Vec2 StartOf(const TextLayout::Line& line) const;
  void DrawLetters(Brush& brush, float outline) const;
  void DrawCaret(Brush& brush) const;

  std::string text_;
  float size_ = 36;
  bool bold_ = false;
  Align align_ = Align::Center;
  bool wraps_ = true;
  bool markup_ = true;
  float lineSpacing_ = 1;
  float outline_ = 0;  // its thickness
  Color outlineColor_{0.027f, 0.094f, 0.18f, 1};
  std::optional<size_t> caret_;

  mutable TextLayout layout_;
  mutable std::optional<TextStyle> laidOutAs_;  // none while the layout is of another text
};

}  // namespace fathom
