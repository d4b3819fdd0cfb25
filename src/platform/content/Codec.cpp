/*
 * Turns the text and lists of content nodes into values, and paths into objects or components. The
 * ReadPlain overloads lead to a few shared readers, and compound kinds are built from simpler
 * ones: a vector from numbers, a rotation from a Vec3. Bad input ends in Node::Fail, which doesn't
 * return, so the code after a check can rely on it.
 */
#include "platform/content/Codec.h"

#include "platform/content/Templates.h"
#include "platform/core/Text.h"
#include "platform/scene/Component.h"

namespace fathom {
namespace {

template <class Number>
void ReadNumber(const Node& node, Number& value) {
  const std::optional<Number> number = ParseNumber<Number>(node.Text());
  const char* expected = std::is_integral_v<Number> ? "a whole number" : "a number";
  // Text such as "inf" or "nan" may parse as a float, so finiteness is checked as well.
  if (!number || !std::isfinite(*number)) node.Fail(fmt::format("expected {}, not \"{}\"", expected, node.Text()));
  value = *number;
}

template <class Vector>
void ReadVector(const Node& node, Vector& value) {
  if (!node.IsList() || std::ssize(node.Items()) != Vector::length()) {
    node.Fail(fmt::format("expected a list of {} numbers", Vector::length()));
  }
  for (int i = 0; i < Vector::length(); ++i) ReadNumber(node.Items()[i], value[i]);
}

Color ReadHexColor(const Node& node) {
  // Anything but text becomes empty here, and so fails below with the message about colours.
  const std::string text = node.IsText() ? node.Text() : "";
  // Six digits mean an opaque colour: "#54e5b0" is read as "#54e5b0ff".
  const std::string digits = text.size() == 7 ? text + "ff" : text;
  if (digits.size() != 9 || digits[0] != '#' || digits.find_first_not_of("0123456789abcdefABCDEF", 1) != digits.npos) {
    node.Fail("expected a colour such as \"#54e5b0\", in quotes");
  }
  // Channel 1 of "#54e5b0ff" is the two digits from index 3, "e5", which gives 229 / 255, about
  // 0.9.
  const auto channel = [&](int index) { return std::stoi(digits.substr(1 + 2 * index, 2), nullptr, 16) / 255.0f; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

Object& ResolveObject(const Node& node, std::string_view path, const ReadScope& scope) {
  if (path.starts_with("templates/")) return *node.Blame([&] { return LoadTemplate(std::string(path)); });
  const bool isRooted = path.starts_with('/');
  const Object* start = isRooted ? scope.fileRoot : scope.holder;
  // The leading slash is dropped, as FindChild starts from the file's root already. A scope
  // without the needed start finds nothing, and the read fails below.
  const Ref<Object> object = start ? start->FindChild(path.substr(isRooted ? 1 : 0)) : nullptr;
  if (!object) node.Fail(fmt::format("there is no object \"{}\"", path));
  return *object;
}

}  // namespace

Referable& ReadScope::Resolve(const Node& node, const std::type_info& type, bool (*accepts)(Referable&)) const {
  const std::vector<std::string_view> pieces = Split(node.Text(), '#');
  Object& object = ResolveObject(node, pieces[0], *this);
  // When the object itself is accepted, a "#" ending plays no part.
  if (accepts(object)) return object;
  // No ending means the first match. An ending that isn't a number gives 0, which the countdown
  // below steps past, so nothing matches and the read fails.
  int ordinal = pieces.size() == 1 ? 1 : ParseNumber<int>(pieces[1]).value_or(0);
  for (const auto& component : object.Components()) {
    // Only accepted components count down: for "#2" the first match leaves 1, and the second
    // reaches 0 and is returned.
    if (accepts(*component) && --ordinal == 0) return *component;
  }
  node.Fail(fmt::format("\"{}\" has no {}", node.Text(), NameOfType(type)));
}

namespace detail {

void ReadPlain(const Node& node, bool& value) {
  const std::string& text = node.Text();
  // Only these two spellings of each are taken; others, such as "yes" or "1", fail.
  value = text == "true" || text == "True";
  if (!value && text != "false" && text != "False") node.Fail(fmt::format("expected true or false, not \"{}\"", text));
}

void ReadPlain(const Node& node, int32_t& value) { ReadNumber(node, value); }
void ReadPlain(const Node& node, uint32_t& value) { ReadNumber(node, value); }
void ReadPlain(const Node& node, int64_t& value) { ReadNumber(node, value); }
void ReadPlain(const Node& node, uint64_t& value) { ReadNumber(node, value); }
void ReadPlain(const Node& node, float& value) { ReadNumber(node, value); }
void ReadPlain(const Node& node, double& value) { ReadNumber(node, value); }
void ReadPlain(const Node& node, std::string& value) { value = node.Text(); }
void ReadPlain(const Node& node, Vec2& value) { ReadVector(node, value); }
void ReadPlain(const Node& node, Vec3& value) { ReadVector(node, value); }
void ReadPlain(const Node& node, Vec4& value) { ReadVector(node, value); }
void ReadPlain(const Node& node, Vec2Int& value) { ReadVector(node, value); }
void ReadPlain(const Node& node, Vec3Int& value) { ReadVector(node, value); }
void ReadPlain(const Node& node, Quat& value) { value = FromEuler(ValueOf<Vec3>(node)); }

void ReadPlain(const Node& node, Color& value) {
  if (!node.IsList()) {
    value = ReadHexColor(node);
    return;
  }
  // Three channels get an alpha of 1. A list of any other length goes to the Vec4 reader, which
  // fails unless it has four.
  const Vec4 channels = node.Items().size() == 3 ? Vec4(ValueOf<Vec3>(node), 1) : ValueOf<Vec4>(node);
  value = {channels.r, channels.g, channels.b, channels.a};
}

int ReadEnum(const Node& node, const EnumTable& table) {
  if (const std::optional<int> value = table.ValueOf(node.Text())) return *value;
  std::string names;
  for (const EnumTable::Entry& entry : table.Entries()) names += (names.empty() ? "" : ", ") + std::string(entry.name);
  node.Fail(fmt::format("\"{}\" is none of {}", node.Text(), names));
}

}  // namespace detail
}  // namespace fathom
