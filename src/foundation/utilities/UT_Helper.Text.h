#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Math.h"

/// The game's toolbox: reading configuration texts, and Chinese numerals.
namespace fathom::UT_Helper {

// On failure these leave zero in `out`. A number that doesn't parse is logged as an error, but an empty text isn't.
bool SafeParseString2Float(std::string_view text, float& out);
bool SafeParseString2Int(std::string_view text, int& out);
bool SafeParseString2Vector2(std::string_view text, Vec2& out, char separator = ':');
bool SafeParseString2Vector2Int(std::string_view text, Vec2Int& out, char separator = ':');

/// Appends the entries of a text such as "1:2|3:4", as far as the first that doesn't parse.
bool SafeParseString2Vector2IntArray(std::string_view text, std::vector<Vec2Int>& list, char between = '|',
                                     char within = ':');

template <class T>
using ConvertStr2DstT = std::function<T(std::string_view)>;
template <class T>
using ConvertT2Str = std::function<std::string(const T&, char)>;

/// Visits the pieces of a text as far as the first empty one, which is an error. True when it got to the end.
bool ForEachPiece(std::string_view text, char separator, const std::function<void(std::string_view)>& visit);

/// The first piece of a text. An empty one is an error.
std::string_view FirstPiece(std::string_view text, char separator);

/// Refills the list and gives its size, or 0 when a piece is empty. The pieces before that one stay in the list.
template <class T>
int SplitStringIntoList_T(std::vector<T>& list, std::string_view text, char separator,
                          const std::type_identity_t<ConvertStr2DstT<T>>& convert) {
  list.clear();
  const bool whole = ForEachPiece(text, separator, [&](std::string_view piece) { list.push_back(convert(piece)); });
  return whole ? static_cast<int>(list.size()) : 0;
}

template <class T>
T GetStringTop_T(std::string_view text, char separator, const ConvertStr2DstT<T>& convert) {
  return convert(FirstPiece(text, separator));
}

template <class T>
std::string PushTypeIntoString(const T& value, char separator, const std::type_identity_t<ConvertT2Str<T>>& convert) {
  return convert ? convert(value, separator) : std::string();
}

/// The character whose code is the low 16 bits, in UTF-8.
std::string GetIntASCII2Char(int code);

/// 15 is "一十五", and 20304 is "二万零三百零四".
std::string NumberToCNString(int number);

}  // namespace fathom::UT_Helper
