/*
 * Checks how text is split into lines and how colour tags apply to its letters, without drawing
 * anything. Line breaks are compared as one string with bars between the lines.
 */
#include "platform/widgets/text/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/widgets/text/Utf8.h"
#include "support/Stage.h"

namespace fathom {
namespace {

/// The lines of a text in a box four Chinese characters wide, with '|' between them.
std::string Wrapped(std::string_view text) {
  std::u32string shown;
  for (const TextLayout::Line& line : LayOutText(text, {.size = 40, .width = 160}).lines) {
    shown += U'|';
    for (const TextLayout::Letter& letter : line.letters) shown += letter.character;
  }
  // Drops the bar before the first line. There has to be at least one line, even for an empty
  // text, or substr would throw.
  return EncodeUtf8(shown.substr(1));
}

TEST(TextLayout, LinesBreakWhereAReaderExpects) {
  Stage stage;
  // A comma may not start a line nor an opening bracket end one, so a character or the bracket
  // moves down. A number stays whole, while a word wider than the box is cut.
  const std::pair<const char*, const char*> cases[] = {
      {"北冥有鱼", "北冥有鱼"},
      {"北冥有鱼其名为鲲", "北冥有鱼|其名为鲲"},
      {"北冥有鱼，其名", "北冥有|鱼，其名"},
      {"北冥有《鱼》", "北冥有|《鱼》"},
      {"金币加1250", "金币加|1250"},
      {"deep blue sea", "deep|blue sea"},
      {"WWWWWWW", "WWWW|WWW"},
      {"一\n\n二\n", "一||二|"},
      {"<color=#54E5B0>北冥</color>有鱼", "北冥有鱼"},
      {"a\xE5\x8C", "a\uFFFD"},
      {"", ""},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Wrapped(text), expected);
}

TEST(TextLayout, ColoursNestAndABrokenTagIsShownAsItStands) {
  Stage stage;
  const auto letters = LayOutText("<color=#ff0000>a<color=#00ff0000>b</color>c</color>d", {}).lines[0].letters;
  ASSERT_EQ(letters.size(), 4u);
  // Eight digits carry alpha last; six mean opaque.
  EXPECT_EQ(letters[1].color, (Color{0, 1, 0, 0}));
  EXPECT_EQ(letters[2].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(letters[3].color, std::nullopt);

  for (const std::string_view broken : {"<color=#ff00zz>", "<color=#ff0000", "</color>"}) {
    // The tags are plain ASCII, so bytes and letters count the same.
    EXPECT_EQ(LayOutText(broken, {}).lines[0].letters.size(), broken.size()) << broken;
  }
}

}  // namespace
}  // namespace fathom
