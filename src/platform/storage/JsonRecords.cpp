/*
 * Writes a tree of records as JSON text and reads it back, led in both directions by each record's
 * Layout. A field's place is a variant, and std::visit picks the Write or Read overload for its
 * type; child records and lists recurse through the same overloads. Reading counts the values in
 * the raw text, parses it, checks that the root looks familiar and then fills records under a
 * depth limit and a value budget.
 */
#include "platform/storage/JsonRecords.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/storage/ValueBudget.h"

namespace fathom {
namespace {

using Json = nlohmann::json;

// The replace handler puts U+FFFD for broken UTF-8, where the default handler would throw.
std::string Quoted(std::string_view text) {
  return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Written by hand so that a float appears as its own shortest text and not as that of the nearest double.
class JsonWriter {
 public:
  std::string text;

  void Write(Record* record) {
    if (!record) return Append("null");
    WriteEach('{', record->Layout().fields, '}', [this](const RecordField& field) {
      Append(fmt::format("\"{}\":", field.name));
      std::visit([this](const auto& place) { Write(place); }, field.place);
    });
  }

 private:
  void Append(std::string_view more) { text += more; }

  void WriteEach(char open, const auto& elements, char close, auto write) {
    text += open;
    // Empty for the first element and a comma from then on, as exchange gives the old value and
    // stores the new one.
    const char* separator = "";
    for (const auto& element : elements) {
      Append(std::exchange(separator, ","));
      write(element);
    }
    text += close;
  }

  // A bool comes here too and is written as true or false, which is what the reader's bool
  // overload takes.
  void Write(const std::integral auto* value) { Append(fmt::to_string(*value)); }
  void Write(const std::floating_point auto* value) {
    if (!std::isfinite(*value)) return Append("null");
    // A whole number is written as an integer, and "-0" would be read as one, without its sign.
    Append(*value == 0 && std::signbit(*value) ? "-0.0" : fmt::to_string(*value));
  }
  void Write(const std::string* value) { Append(Quoted(*value)); }
  void Write(const std::vector<int>* values) { Append(fmt::format("[{}]", fmt::join(*values, ","))); }
  void Write(const ChildField& field) { Write(field.child); }
  void Write(const ListField& field) {
    WriteEach('[', field.elements, ']', [this](const auto& element) { Write(element.get()); });
  }
};

void Require(bool fits, const Json& value) {
  if (!fits) throw StorageError(fmt::format("JSON: a field can't hold this {}", value.type_name()));
}

class JsonReader {
 public:
  std::shared_ptr<Record> ReadRecord(const Json& object, RecordMaker make) {
    Require(object.is_object(), object);
    if (++depth_ > kMaxStoredDepth) throw StorageError("JSON: nested too deeply");
    auto record = make();
    const RecordLayout layout = record->Layout();
    // Charged by the fields that the record has, not by those in the text: even `{}` builds a
    // whole record.
    budget_.Spend(layout.fields.size());
    for (const RecordField& field : layout.fields) {
      const auto value = object.find(field.name);
      // Null counts as missing, so a number that was written as null because it wasn't finite
      // leaves the default.
      if (value == object.end() || value->is_null()) continue;
      std::visit([&](const auto& place) { Read(*value, place); }, field.place);
    }
    --depth_;
    return record;
  }

 private:
  template <std::signed_integral T>
  void Read(const Json& value, T* place) {
    // Refuses 1.5 and also 1.0, which `get` would otherwise convert without complaint.
    Require(value.is_number_integer(), value);
    // The library keeps non-negative integers as unsigned, so each sign is compared in its own
    // type. 3000000000 is refused for a 32-bit int instead of wrapping to a negative number.
    const bool fits = value.is_number_unsigned() ? std::in_range<T>(value.get<std::uint64_t>())
                                                 : std::in_range<T>(value.get<std::int64_t>());
    Require(fits, value);
    *place = value.get<T>();
  }

  template <std::floating_point T>
  void Read(const Json& value, T* place) {
    *place = value.get<T>();
    // A number that a double can hold may still overflow a float: 1e300 becomes infinite and is
    // refused.
    Require(std::isfinite(*place), value);
  }

  void Read(const Json& value, bool* place) { *place = value.get<bool>(); }
  void Read(const Json& value, std::string* place) {
    *place = value.get<std::string>();
    if (place->size() > kMaxStoredTextLength) throw StorageError("JSON: a text is too long");
  }
  void Read(const Json& value, const ChildField& field) { field.assign(ReadRecord(value, field.make)); }

  void Read(const Json& value, std::vector<int>* place) {
    Require(value.is_array(), value);
    budget_.Spend(value.size());
    place->clear();
    for (const Json& element : value) Read(element, &place->emplace_back());
  }

  void Read(const Json& value, const ListField& field) {
    Require(value.is_array(), value);
    budget_.Spend(value.size());
    RecordList<Record> records;
    for (const Json& element : value) {
      // Null elements are dropped, so a list that was written with gaps comes back shorter.
      if (!element.is_null()) records.push_back(ReadRecord(element, field.make));
    }
    field.assign(records);
  }

  int depth_ = 0;
  ValueBudget budget_{kMaxStoredValues, "JSON"};
};

// Gives false for JSON that isn't an object, so `[1]` leads to no record and not to an error. A
// known key counts even when its value is null.
bool HoldsAnyFieldOf(const Json& value, RecordMaker make) {
  const auto blank = make();
  return std::ranges::any_of(blank->Layout().fields, [&](const auto& field) { return value.contains(field.name); });
}

// Every value but the first follows one of these marks, so counting them bounds the tree before it is built.
bool HasTooManyValues(ByteView text) {
  // `{"a":[1,2]}` has three marks and four values. Marks inside texts count as well, so the result
  // can be too high but not too low.
  const auto marks = std::ranges::count_if(text, [](std::uint8_t c) { return c == ',' || c == '[' || c == '{'; });
  return std::cmp_greater(marks, kMaxParsedValues);
}

}  // namespace

Bytes WriteJson(Record& root) {
  JsonWriter writer;
  writer.Write(&root);
  return BytesOf(writer.text);
}

std::shared_ptr<Record> ReadJson(ByteView text, RecordMaker makeRoot) {
  if (HasTooManyValues(text)) throw StorageError("JSON: too many values");
  try {
    const Json root = Json::parse(text.begin(), text.end());
    return HoldsAnyFieldOf(root, makeRoot) ? JsonReader().ReadRecord(root, makeRoot) : nullptr;
  } catch (const Json::exception& error) {
    // Covers syntax errors and the type errors that `get` throws, so that callers meet a single
    // kind of exception.
    throw StorageError(error.what());
  }
}

std::string WithBrokenUtf8Replaced(std::string_view text) { return Json::parse(Quoted(text)).get<std::string>(); }

}  // namespace fathom
