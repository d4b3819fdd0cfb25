/*
 * Parses an enumeration's declared text once into entries, which both lookups then scan in order.
 */
#include "platform/core/Enum.h"

#include "platform/core/Text.h"

namespace fathom {

// Entries keep views, so the text must outlive the table.
EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (const std::string_view item : Split(declaration, ',')) {
    const std::vector<std::string_view> sides = Split(item, '=');
    // Counting goes on from a given value: `A, B = 10, C` yields 0, 10 and 11.
    if (sides.size() == 2) next = ParseNumber<int>(Trim(sides[1])).value();
    if (const std::string_view name = Trim(sides[0]); !name.empty()) entries_.push_back({name, next++});
  }
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (const Entry& entry : entries_) {
    if (entry.name == name) return entry.value;
  }
  return std::nullopt;
}

std::string EnumTable::NameOf(int value) const {
  // Of names that share a value, the first declared wins.
  for (const Entry& entry : entries_) {
    if (entry.value == value) return std::string(entry.name);
  }
  return std::to_string(value);
}

}  // namespace fathom
