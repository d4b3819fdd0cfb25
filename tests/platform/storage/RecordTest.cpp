/*
 * Writes and reads one sample record, Cave, as JSON and as a .NET binary stream, and expects both
 * notations to agree. Cave's layout ties stored names to its members, and FromJson and FromNrbf
 * hand the readers a factory for it. Well-formed data makes the round trip through the writers,
 * while odd or damaged binary streams are put together by hand from the string helpers. Input that
 * can't be accepted ends in a StorageError, and a root of another kind in a null pointer.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "platform/storage/JsonRecords.h"
#include "platform/storage/Nrbf.h"

namespace fathom {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Cave : Record {
  // Pairs stored names with the addresses of this object's own members, so a layout is good only
  // for the object that gave it and only while that lives.
  RecordLayout Layout() override {
    return {"Cave",
            {{"depth", &depth},
             {"ticks", &ticks},
             {"light", &light},
             {"name", &name},
             {"ids", &ids},
             {"below", &below},
             {"sides", &sides}}};
  }

  // The default isn't 0, so that a test can tell an untouched field from a zeroed one.
  int depth = 7;
  std::int64_t ticks = 0;
  float light = 0;
  std::string name;
  std::vector<int> ids;
  std::shared_ptr<Cave> below;
  RecordList<Cave> sides;
};

// The cast is unchecked; it rests on MakeRecord<Cave> being the factory passed along. A null
// result stays null.
std::shared_ptr<Cave> FromJson(const std::string& text) {
  return std::static_pointer_cast<Cave>(ReadJson(BytesOf(text), MakeRecord<Cave>));
}

std::shared_ptr<Cave> FromNrbf(const std::string& stream) {
  return std::static_pointer_cast<Cave>(ReadNrbf(BytesOf(stream), MakeRecord<Cave>));
}

// The pieces of a binary stream, for writing some by hand.
std::string Int(std::int32_t value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
// A single length byte serves up to 127 bytes. Longer texts need the length spread over several
// bytes, seven bits in each, which this helper doesn't do.
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }
// The header names object 1 as the root, so the objects passed in must include one with that id.
// The s suffix matters: without it the literal would end at its zero byte and add nothing.
std::string Stream(const std::string& objects) { return "\0"s + Int(1) + Int(-1) + Int(1) + Int(0) + objects + "\x0b"; }
std::string RefTo(int id) { return "\x09" + Int(id); }

/// An object with one member, whose value has to follow.
std::string ObjectWith(int id, const std::string& className, const std::string& member) {
  // The member is declared as a plain object, so a null, a reference, a text or another class may
  // follow as its value. The closing 2 is the library's id, which is why other objects skip that
  // number.
  return "\x05" + Int(id) + Text(className) + Int(1) + Text(member) + "\x02" + Int(2);
}

/// A list of caves, whose array has to follow.
std::string ListOf(int id, int size) {
  return "\x04" + Int(id) + Text("System.Collections.Generic.List`1[[Cave, Elsewhere]]") + Int(2) + Text("_size") +
         Text("_items") + "\x00\x02\x08"s + Int(size);
}

std::string ArrayOf(int id, int size) { return "\x07" + Int(id) + "\0"s + Int(1) + Int(size) + "\x02"; }

TEST(Records, ExtremeValuesAndLongListsSurviveBothNotations) {
  Cave cave;
  // The values sit where a careless conversion shows: max - 1 has no exact double, the quote and
  // backslash need escapes in JSON, and a name of 205 bytes needs two length bytes in the binary
  // stream.
  cave.depth = std::numeric_limits<int>::min();
  cave.ticks = std::numeric_limits<std::int64_t>::max() - 1;
  cave.light = 0.1f;
  cave.name = "\"深\\" + std::string(200, 'x');
  cave.ids = {0, -1, 5, 0, 0};
  for (int i = 0; i < 600; ++i) cave.sides.emplace_back(std::make_shared<Cave>())->depth = i;

  for (const auto& read : {FromJson(TextOf(WriteJson(cave))), FromNrbf(TextOf(WriteNrbf(cave)))}) {
    EXPECT_EQ(std::tie(read->depth, read->ticks, read->light, read->name, read->ids, read->below),
              std::tie(cave.depth, cave.ticks, cave.light, cave.name, cave.ids, cave.below));
    ASSERT_EQ(read->sides.size(), 600u);
    EXPECT_EQ(read->sides.back()->depth, 599);
  }
}

TEST(Records, NumbersThatJsonSpellsBadlyReadTheSameInBothNotations) {
  const struct {
    float written, read;
  } cases[] = {
      {std::numeric_limits<float>::quiet_NaN(), 0}, {-std::numeric_limits<float>::infinity(), 0}, {-0.0f, -0.0f}};
  for (const auto& c : cases) {
    Cave cave;
    cave.light = c.written;
    for (const auto& read : {FromJson(TextOf(WriteJson(cave))), FromNrbf(TextOf(WriteNrbf(cave)))}) {
      EXPECT_EQ(read->light, c.read) << c.written;
      // -0.0f == 0.0f holds, so only the sign bit shows that a negative zero kept its sign and
      // that negative infinity became a positive zero.
      EXPECT_EQ(std::signbit(read->light), std::signbit(c.read)) << c.written;
    }
  }
}

TEST(Records, BrokenUtf8InAStreamReadsAsTheJsonWriterWouldWriteIt) {
  const std::string kReplaced = "\uFFFD";
  // A sequence that breaks off after a valid beginning gives one replacement for the whole
  // beginning, as with E6 B7. Bytes that could never begin a valid character together are replaced
  // one by one: ED can't be followed by A0, so that surrogate gives three. Some literals are split
  // because a hex escape would swallow a following letter such as b.
  const struct {
    std::string stored, read;
  } cases[] = {
      {"深海", "深海"},
      {"a\xFF"
       "b",
       "a" + kReplaced + "b"},
      {"\xC0\xAF", kReplaced + kReplaced},                                  // an overlong '/'
      {"\xED\xA0\x80", kReplaced + kReplaced + kReplaced},                  // a surrogate
      {"\xF4\x90\x80\x80", kReplaced + kReplaced + kReplaced + kReplaced},  // beyond U+10FFFF
      {"\xE6\xB7", kReplaced},                                              // cut short
      {"\xE6\xB7"
       "a\xF0\x9F\x90"
       "b",
       kReplaced + "a" + kReplaced + "b"},
      {std::string(1365, '\xFF'),
       [&] {
         std::string all;
         for (int i = 0; i < 1365; ++i) all += kReplaced;
         return all;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.read);
    Cave cave;
    cave.name = c.stored;
    const auto read = FromNrbf(TextOf(WriteNrbf(cave)));
    EXPECT_EQ(read->name, c.read);
    EXPECT_EQ(FromJson(TextOf(WriteJson(*read)))->name, c.read);
    EXPECT_EQ(FromJson(TextOf(WriteJson(cave)))->name, c.read);
  }

  // Each byte becomes three, which is more than a text may hold in either encoding.
  Cave cave;
  cave.name = std::string(kMaxStoredTextLength, '\xFF');
  EXPECT_THAT([&] { FromNrbf(TextOf(WriteNrbf(cave))); }, ThrowsMessage<StorageError>(HasSubstr("text is too long")));
  // Exactly the maximum length is still accepted.
  cave.name = std::string(kMaxStoredTextLength, 'x');
  EXPECT_EQ(FromNrbf(TextOf(WriteNrbf(cave)))->name, cave.name);
}

TEST(Records, AbsentFieldsKeepTheirDefaultsAndEmptyEntriesAreDropped) {
  // A cave that knows only a member the layout lacks, so reading it must skip the member and leave
  // depth at 7. The binary list holds a null and this side, of which one entry remains.
  const std::string side = ObjectWith(5, "Cave", "retired") + "\x0a";
  for (const auto& read :
       {FromJson(R"({"sides": [null, {"retired": 1}], "ids": null})"),
        FromNrbf(Stream(ObjectWith(1, "Sea.Cave", "sides") + ListOf(3, 2) + ArrayOf(4, 2) + "\x0a" + side))}) {
    ASSERT_EQ(read->sides.size(), 1u);
    EXPECT_EQ(read->sides[0]->depth, 7);
  }
}

TEST(Records, AnotherRootGivesNone) {
  EXPECT_EQ(FromJson(R"({"height": 1})"), nullptr);
  EXPECT_EQ(FromJson("[1]"), nullptr);
  EXPECT_EQ(FromNrbf(Stream(ObjectWith(1, "Hill", "below") + "\x0a")), nullptr);
}

TEST(Records, DamagedJsonIsRefused) {
  std::string nested;
  // Well-formed all the way down, so its depth is the only ground for refusing it. The numbers in
  // the list below lie one past the largest int and the largest 64-bit integer.
  for (int i = 0; i < 1000; ++i) nested = R"({"below":)" + (nested.empty() ? "null" : nested) + "}";
  for (const std::string& text : {R"({"depth": 1)"s, R"({"depth": 2147483648})"s, R"({"ticks": 9223372036854775808})"s,
                                  R"({"ticks": 1.5})"s, R"({"light": 1e300})"s, R"({"name": 1})"s, R"({"ids": 1})"s,
                                  R"({"sides": [1]})"s, nested, std::string(1 << 20, '[')}) {
    EXPECT_THROW(FromJson(text), StorageError) << text.substr(0, 40);
  }
}

TEST(Records, AHostileStreamIsRefused) {
  const std::string below = ObjectWith(1, "Cave", "below");
  const std::string sides = ObjectWith(1, "Cave", "sides");
  std::string nested = below;
  // Record 1 reuses the class description of object 1, so these caves nest through "below" without
  // repeating its names.
  for (int id = 3; id < 1000; ++id) nested += "\x01" + Int(id) + Int(1);

  // Twelve caves, each of which has the next for all ten of its sides.
  std::string multiplying;
  // The ids run 1, 11, ... 111, and ten references lead from each cave to the next. The stream
  // stays small, but following every reference separately would reach cave 121 in 10^12 ways at a
  // depth of only 13.
  for (int id = 1; id < 120; id += 10) {
    multiplying += ObjectWith(id, "Cave", "sides") + ListOf(id + 2, 10) + ArrayOf(id + 3, 10);
    for (int side = 0; side < 10; ++side) multiplying += RefTo(id + 10);
  }
  multiplying += ObjectWith(121, "Cave", "sides") + "\x0a";

  // The message is matched too, so a stream refused on other grounds doesn't pass. The first case
  // is refused though nothing refers to its second object. The length bytes ff ff ff ff 07 spell
  // 2147483647 with no text behind them, and 1 << 30 nulls take only five bytes.
  const std::pair<std::string, std::string> cases[] = {
      {below + "\x0a" + ObjectWith(3, "System.Diagnostics.Process", "command") + "\x0a", "foreign class"},
      {below + RefTo(1), "nested too deeply"},
      {nested, "nested too deeply"},
      {below + RefTo(9), "leads nowhere"},
      {below + "\x06" + Int(3) + Text("text"), "wrong type"},
      {below + ListOf(3, 0) + ArrayOf(4, 0), "wrong class"},
      {below + "\x06" + Int(3) + "\xff\xff\xff\xff\x07", "text is too long"},
      {"\x05" + Int(1) + Text("Cave") + Int(-1), "count is out of range"},
      {sides + ListOf(3, 1) + ArrayOf(4, 1 << 30) + "\x0e" + Int(1 << 30), "too many values"},
      {sides + ListOf(3, 1) + ArrayOf(4, 1) + "\x0e" + Int(1 << 30), "too many nulls"},
      {sides + ListOf(3, -1) + ArrayOf(4, 0), "longer than its array"},
      {multiplying, "too many values"},
  };
  for (const auto& hostile : cases) {
    EXPECT_THAT([&] { FromNrbf(Stream(hostile.first)); }, ThrowsMessage<StorageError>(HasSubstr(hostile.second)));
  }
}

}  // namespace
}  // namespace fathom
