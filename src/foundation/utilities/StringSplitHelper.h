#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/containers/IntVectors.h"
#include "foundation/containers/Tuples.h"

/// Parsers of compact configuration texts such as "1|2$3|4": a bar between the numbers of an entry, and a dollar sign
/// between entries. A piece that is not a number reads as 0, and an empty text gives none. Nothing is logged.
namespace fathom::StringSplitHelper {

template <class T>
using MaybeList = std::optional<std::vector<T>>;

/// None when a piece is empty, or when a positive `required` isn't the number of pieces.
MaybeList<int> SplitStringIntoIntArray(std::string_view text, char separator = '|', int required = -1);

/// An empty piece reads as 0.
MaybeList<int> SplitStringToIntList(std::string_view text, char separator = '|');

std::optional<Triple<int, int, int>> SplitStringIntoSingleTriple(std::string_view text, char separator = '|');

// Empty entries are skipped. One bad pair or quad spoils the whole text, whereas a bad triple is only left out.
MaybeList<Pair<int, int>> SplitStringIntoIntPairArray(std::string_view text, char between = '$', char within = '|');
MaybeList<Triple<int, int, int>> SplitStringIntoIntTripleArray(std::string_view text, char between = '$',
                                                               char within = '|');
MaybeList<Quadra<int, int, int, int>> SplitStringIntoIntQuadraArray(std::string_view text, char between = '$',
                                                                    char within = '|');

// The wrong number of pieces gives the zero vector.
Vector2Int32 SplitStringToVec2(std::string_view text, char separator = '|');
Vector3Int32 SplitStringToVec3(std::string_view text, char separator = '|');
Vector4Int32 SplitStringToVec4(std::string_view text, char separator = '|');

// One zero vector, malformed or meant, spoils the whole text. The array forms are the list forms by another name.
MaybeList<Vector2Int32> SplitStringToVec2List(std::string_view text, char between = '$', char within = '|');
MaybeList<Vector3Int32> SplitStringToVec3List(std::string_view text, char between = '$', char within = '|');
MaybeList<Vector4Int32> SplitStringToVec4List(std::string_view text, char between = '$', char within = '|');
MaybeList<Vector2Int32> SplitStringToVec2Array(std::string_view text, char between = '$', char within = '|');
MaybeList<Vector3Int32> SplitStringToVec3Array(std::string_view text, char between = '$', char within = '|');
MaybeList<Vector4Int32> SplitStringToVec4Array(std::string_view text, char between = '$', char within = '|');

/// "7|8|9" gives 7 and the list of 8 and 9.
std::optional<Pair<int, std::vector<int>>> SplitStringToPairIntListInt(std::string_view text);
MaybeList<Pair<int, std::vector<int>>> SplitStringToListPairIntListInt(std::string_view text, char between = '$');

/// Removes every occurrence of each filter, one filter after the other.
std::string FliterString(std::string_view text, const std::vector<std::string_view>& filters);

/// Removes line breaks.
std::string FliterStringDefault(std::string_view text);

}  // namespace fathom::StringSplitHelper
