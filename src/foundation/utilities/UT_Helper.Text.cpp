/*
 * Reads numbers, vectors and lists from configuration texts, and writes characters and Chinese
 * numerals. The vector readers split a text and pass its pieces to `SafeParse`, which logs bad
 * numbers. `ForEachPiece` and `FirstPiece` serve the list templates in the header and treat an
 * empty text as an error.
 */
#include "foundation/utilities/UT_Helper.Text.h"

#include <cstdint>
#include <cstdlib>

#include "foundation/utilities/ConvertHelper.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace fathom::UT_Helper {
namespace {

template <class Number>
bool SafeParse(std::string_view text, Number& out) {
  const std::optional<Number> number = ConvertHelper::Parse<Number>(text);
  if (!number && !text.empty()) Log::Error("\"{}\" is not a valid number", text);
  // Written in every case, so a failed parse can't leave an old value behind.
  out = number.value_or(0);
  return number.has_value();
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& out, char separator) {
  const std::vector<std::string_view> pieces = Split(text, separator);
  // Pieces after the second are ignored, so "1:2:3" gives (1, 2). Fewer than two pieces fail
  // without a log entry.
  const bool parsed = pieces.size() >= 2 && SafeParse(pieces[0], out.x) && SafeParse(pieces[1], out.y);
  // In "1:x" the first number is already stored when the second fails, so both are reset.
  if (!parsed) out = Vector(0);
  return parsed;
}

bool RequireText(std::string_view text) {
  if (text.empty()) Log::Error("嗨，你传入的_strIn为空！");
  return !text.empty();
}

}  // namespace

bool SafeParseString2Float(std::string_view text, float& out) { return SafeParse(text, out); }

bool SafeParseString2Int(std::string_view text, int& out) { return SafeParse(text, out); }

bool SafeParseString2Vector2(std::string_view text, Vec2& out, char separator) {
  return ParseVector(text, out, separator);
}

bool SafeParseString2Vector2Int(std::string_view text, Vec2Int& out, char separator) {
  return ParseVector(text, out, separator);
}

bool SafeParseString2Vector2IntArray(std::string_view text, std::vector<Vec2Int>& list, char between, char within) {
  for (const std::string_view entry : Split(text, between)) {
    Vec2Int vector;
    if (!ParseVector(entry, vector, within)) return false;
    // The list isn't cleared first, and entries added before a failure stay in it.
    list.push_back(vector);
  }
  return true;
}

bool ForEachPiece(std::string_view text, char separator, const std::function<void(std::string_view)>& visit) {
  if (!RequireText(text)) return false;
  for (const std::string_view piece : Split(text, separator)) {
    if (piece.empty()) {
      Log::Error("_strArray中有空字符窜！");
      return false;
    }
    // Visits made before an empty piece aren't undone: "a,,b" visits "a" and then fails.
    visit(piece);
  }
  return true;
}

std::string_view FirstPiece(std::string_view text, char separator) {
  if (!RequireText(text)) return {};
  if (text.front() == separator) Log::Error("_strIn拆分过程中出错！");
  // Without a separator, `find` gives `npos` and the whole text is returned. The result is a view
  // into `text`, which must outlive it.
  return text.substr(0, text.find(separator));
}

std::string GetIntASCII2Char(int code) {
  const auto unit = static_cast<std::uint16_t>(code);
  const auto following = [](int bits) { return static_cast<char>(0x80 | (bits & 0x3f)); };
  if (unit < 0x80) return {static_cast<char>(unit)};
  // The code 0xE9 becomes the bytes 0xC3 0xA9: the top bits go into the lead byte, the low six
  // into the next.
  if (unit < 0x800) return {static_cast<char>(0xc0 | unit >> 6), following(unit)};
  return {static_cast<char>(0xe0 | unit >> 12), following(unit >> 6), following(unit)};
}

std::string NumberToCNString(int number) {
  static constexpr std::string_view kDigits[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
  static constexpr std::string_view kPlaceUnits[] = {"", "十", "百", "千"};
  static constexpr std::string_view kGroupUnits[] = {"", "万", "亿"};  // an int has three groups at most
  if (number == 0) return std::string(kDigits[0]);

  // Widened first, because the smallest int has no positive counterpart in an int.
  const std::string digits = std::to_string(std::abs(std::int64_t{number}));
  std::string text = number < 0 ? "负" : "";
  bool zeroPending = false;
  bool groupWritten = false;
  size_t place = digits.size();
  for (const char digit : digits) {
    --place;
    if (digit != '0') {
      // A run of zeros is read as one, and not until another digit follows, so 100 ends without a
      // zero.
      if (zeroPending) text += kDigits[0];
      text.append(kDigits[digit - '0']).append(kPlaceUnits[place % 4]);
      groupWritten = true;
    }
    zeroPending = digit == '0';
    // A group of nothing but zeros writes no unit and leaves its zero pending: 100000005 is
    // "一亿零五".
    if (place % 4 == 0 && groupWritten) {
      text += kGroupUnits[place / 4];
      zeroPending = groupWritten = false;  // the zeros that end a group are not read out
    }
  }
  return text;
}

}  // namespace fathom::UT_Helper
