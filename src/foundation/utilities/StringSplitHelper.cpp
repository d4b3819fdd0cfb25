#include "foundation/utilities/StringSplitHelper.h"

#include <algorithm>

#include "foundation/utilities/ConvertHelper.h"
#include "platform/core/Text.h"

namespace fathom::StringSplitHelper {
namespace {

/// The record that holds these numbers in order, when there are exactly as many as it takes.
template <class Record, size_t kCount>
std::optional<Record> RecordOf(const MaybeList<int>& numbers) {
  if (!numbers || numbers->size() != kCount) return std::nullopt;
  return [&]<size_t... kIndex>(std::index_sequence<kIndex...>) { return Record{(*numbers)[kIndex]...}; }
  (std::make_index_sequence<kCount>());
}

/// What becomes of an entry that doesn't parse.
enum class BadEntry { Spoils, SpoilsUnlessEmpty, IsLeftOut };

template <class Record>
MaybeList<Record> ParseEntries(std::string_view text, char between, BadEntry bad, auto parse) {
  if (text.empty()) return std::nullopt;
  std::vector<Record> records;
  for (const std::string_view entry : Split(text, between)) {
    if (std::optional<Record> record = parse(entry)) {
      records.push_back(std::move(*record));
    } else if (bad == BadEntry::Spoils || (bad == BadEntry::SpoilsUnlessEmpty && !entry.empty())) {
      return std::nullopt;
    }
  }
  return records;
}

template <class Tuple, size_t kCount>
MaybeList<Tuple> ParseTuples(std::string_view text, char between, char within, BadEntry bad) {
  return ParseEntries<Tuple>(text, between, bad, [within](std::string_view entry) {
    return RecordOf<Tuple, kCount>(SplitStringIntoIntArray(entry, within));
  });
}

template <class Vector>
MaybeList<Vector> ParseVectors(std::string_view text, char between, char within, Vector parse(std::string_view, char)) {
  return ParseEntries<Vector>(text, between, BadEntry::Spoils, [&](std::string_view entry) {
    const Vector vector = parse(entry, within);
    return vector == Vector::zero ? std::nullopt : std::optional(vector);
  });
}

}  // namespace

MaybeList<int> SplitStringIntoIntArray(std::string_view text, char separator, int required) {
  const std::vector<std::string_view> pieces = Split(text, separator);
  if (required > 0 && std::ssize(pieces) != required) return std::nullopt;
  if (std::ranges::any_of(pieces, &std::string_view::empty)) return std::nullopt;
  return SplitStringToIntList(text, separator);
}

MaybeList<int> SplitStringToIntList(std::string_view text, char separator) {
  return ParseEntries<int>(text, separator, BadEntry::Spoils,
                           [](std::string_view piece) { return ConvertHelper::Convert2Int32(piece); });
}

std::optional<Triple<int, int, int>> SplitStringIntoSingleTriple(std::string_view text, char separator) {
  return RecordOf<Triple<int, int, int>, 3>(SplitStringIntoIntArray(text, separator));
}

MaybeList<Pair<int, int>> SplitStringIntoIntPairArray(std::string_view text, char between, char within) {
  return ParseTuples<Pair<int, int>, 2>(text, between, within, BadEntry::SpoilsUnlessEmpty);
}

MaybeList<Triple<int, int, int>> SplitStringIntoIntTripleArray(std::string_view text, char between, char within) {
  return ParseTuples<Triple<int, int, int>, 3>(text, between, within, BadEntry::IsLeftOut);
}

MaybeList<Quadra<int, int, int, int>> SplitStringIntoIntQuadraArray(std::string_view text, char between, char within) {
  return ParseTuples<Quadra<int, int, int, int>, 4>(text, between, within, BadEntry::SpoilsUnlessEmpty);
}

Vector2Int32 SplitStringToVec2(std::string_view text, char separator) {
  return RecordOf<Vector2Int32, 2>(SplitStringToIntList(text, separator)).value_or(Vector2Int32::zero);
}

Vector3Int32 SplitStringToVec3(std::string_view text, char separator) {
  return RecordOf<Vector3Int32, 3>(SplitStringToIntList(text, separator)).value_or(Vector3Int32::zero);
}

Vector4Int32 SplitStringToVec4(std::string_view text, char separator) {
  return RecordOf<Vector4Int32, 4>(SplitStringToIntList(text, separator)).value_or(Vector4Int32::zero);
}

MaybeList<Vector2Int32> SplitStringToVec2List(std::string_view text, char between, char within) {
  return ParseVectors(text, between, within, SplitStringToVec2);
}

MaybeList<Vector3Int32> SplitStringToVec3List(std::string_view text, char between, char within) {
  return ParseVectors(text, between, within, SplitStringToVec3);
}

MaybeList<Vector4Int32> SplitStringToVec4List(std::string_view text, char between, char within) {
  return ParseVectors(text, between, within, SplitStringToVec4);
}

MaybeList<Vector2Int32> SplitStringToVec2Array(std::string_view text, char between, char within) {
  return SplitStringToVec2List(text, between, within);
}

MaybeList<Vector3Int32> SplitStringToVec3Array(std::string_view text, char between, char within) {
  return SplitStringToVec3List(text, between, within);
}

MaybeList<Vector4Int32> SplitStringToVec4Array(std::string_view text, char between, char within) {
  return SplitStringToVec4List(text, between, within);
}

std::optional<Pair<int, std::vector<int>>> SplitStringToPairIntListInt(std::string_view text) {
  const MaybeList<int> numbers = SplitStringIntoIntArray(text);
  if (!numbers) return std::nullopt;
  return std::pair(numbers->front(), std::vector(numbers->begin() + 1, numbers->end()));
}

MaybeList<Pair<int, std::vector<int>>> SplitStringToListPairIntListInt(std::string_view text, char between) {
  return ParseEntries<Pair<int, std::vector<int>>>(text, between, BadEntry::Spoils, SplitStringToPairIntListInt);
}

std::string FliterString(std::string_view text, const std::vector<std::string_view>& filters) {
  std::string result(text);
  for (const std::string_view filter : filters) {
    if (filter.empty()) continue;
    for (size_t at = result.find(filter); at != result.npos; at = result.find(filter, at))
      result.erase(at, filter.size());
  }
  return result;
}

std::string FliterStringDefault(std::string_view text) { return FliterString(text, {"\r", "\n"}); }

}  // namespace fathom::StringSplitHelper
